#!/usr/bin/env python3
"""Renders the scalable icon to a square PNG with the system's librsvg.

Used by hand when the drawing changes:
    python3 packaging/icons/svg-to-png.py packaging/icons/io.github.potmax.potmax.svg 48 \
        packaging/icons/io.github.potmax.potmax-48.png
"""
import ctypes
import sys

rsvg = ctypes.CDLL("librsvg-2.so.2")
cairo = ctypes.CDLL("libcairo.so.2")
rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
rsvg.rsvg_handle_render_cairo.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
cairo.cairo_image_surface_create.restype = ctypes.c_void_p
cairo.cairo_create.restype = ctypes.c_void_p
cairo.cairo_create.argtypes = [ctypes.c_void_p]
cairo.cairo_scale.argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_double]
cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
cairo.cairo_surface_write_to_png.restype = ctypes.c_int

CAIRO_FORMAT_ARGB32 = 0
VIEWBOX = 32.0

source, size, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
handle = rsvg.rsvg_handle_new_from_file(source.encode(), None)
if not handle:
    sys.exit(f"cannot read {source}")
surface = cairo.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)
context = cairo.cairo_create(surface)
cairo.cairo_scale(context, size / VIEWBOX, size / VIEWBOX)
if not rsvg.rsvg_handle_render_cairo(handle, context):
    sys.exit(f"cannot render {source}")
if cairo.cairo_surface_write_to_png(surface, target.encode()) != 0:
    sys.exit(f"cannot write {target}")
