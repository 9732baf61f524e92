#pragma once

#include <QString>
#include <string_view>

#include "core/TranslatableText.h"

namespace potmax {

// The translation of a text born in the Qt-free layers (marked there with
// POTMAX_TR_NOOP), found by its Italian text in its context; the text itself
// when it has none.
QString QtFreeText(const char* context, std::string_view text);

// UTF-8 from the Qt-free layers as it is, a leading U+FEFF kept (QString's
// own conversion drops it): texts read from a file come back as written.
QString ExactUtf8(std::string_view text);

// A message that came through a MessageSink.
inline QString MessageText(std::string_view text) { return QtFreeText(kMessageContext, text); }

} // namespace potmax
