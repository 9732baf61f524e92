#!/usr/bin/env bash
# check_start.sh PROGRAM: the program starts and keeps running.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
start_offscreen "$1"
