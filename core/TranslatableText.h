#pragma once

// Marks a text of the Qt-free layers for the translation: it stays the Italian
// text here, lupdate collects it (scripts/update-translations aliases this
// macro to QT_TRANSLATE_NOOP), and the ui shows it through
// QCoreApplication::translate(context, text). Every text that reaches a
// message box through a MessageSink uses kMessageContext, so that the ui
// finds it by its text alone.
//
//   constexpr std::string_view kText = POTMAX_TR_NOOP("potmax::Messages", "k deve ...");
#define POTMAX_TR_NOOP(context, text) text

namespace potmax {

inline constexpr char kMessageContext[] = "potmax::Messages";

} // namespace potmax
