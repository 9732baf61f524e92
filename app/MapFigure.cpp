#include "app/MapFigure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "commands/CommandFront.h"
#include "core/CircuitState.h"
#include "ui/common/QtFreeText.h"
#include "ui/export/PictureFiles.h"
#include "ui/export/WholeFile.h"
#include "ui/files/CircuitFile.h"
#include "ui/main/Form1.h"
#include "ui/map/PowerMapWindow.h"

namespace potmax {

namespace {

void PrintLine(const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// The picture type of the name's extension: PNG at the screen's size.
const PictureFileType* TypeOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const PictureFileType& type : PictureFileTypes())
        if (type.suffix == suffix && type.scale <= 1)
            return &type;
    return nullptr;
}

QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform's notes that it has no real windows (no size hints
// to pass on, no raising) say nothing about a figure drawn without one.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_qtMessages(type, context, text);
}

// Rounds of the event loop the map window may take for its first drawing:
// its queued refresh, and one more for the layout that the refresh starts.
constexpr int kSettlingRounds = 100;

} // namespace

int SaveMapFigure(const QString& target, const QString& circuitFile) {
    const PictureFileType* type = TypeOf(target);
    if (type == nullptr) {
        PrintLine(
            QCoreApplication::translate("potmax::MapFigure",
                                        "potmax: «%1»: la figura si salva con l'estensione .png, "
                                        ".svg o .pdf")
                .arg(target));
        return 2;
    }
    CircuitState state;
    Form1 form(state);
    if (!circuitFile.isEmpty()) {
        const CircuitOpening opening = ReadCircuitFile(circuitFile);
        if (!opening.circuit) {
            PrintLine(QStringLiteral("potmax: ") + opening.message);
            return 1;
        }
        form.SetEntryTexts(opening.circuit->entries);
    }
    Session& session = form.SharedSession();
    // The map tells why it cannot be drawn; so does this.
    const LiveResult live = ReadLiveCircuit(session.Entries());
    if (!live.circuit) {
        PrintLine(QCoreApplication::translate("potmax::MapFigure",
                                              "potmax: la mappa non si può disegnare: %1")
                      .arg(MessageText(live.message)));
        return 1;
    }
    g_qtMessages = qInstallMessageHandler(QuietOffscreenNotes);
    PowerMapWindow window(session);
    window.show();
    for (int round = 0; round < kSettlingRounds && window.FigurePicture().caption.isEmpty();
         ++round)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const Picture figure = window.FigurePicture();
    if (figure.caption.isEmpty()) {
        PrintLine(QCoreApplication::translate("potmax::MapFigure",
                                              "potmax: la mappa non si può disegnare con questi "
                                              "valori"));
        return 1;
    }
    const EncodedPicture encoded = EncodePicture(figure, *type);
    FileOutcome outcome;
    if (encoded.failure.isEmpty()) {
        outcome = WriteWholeFile(target, encoded.bytes);
    } else {
        outcome.result = WriteResult::Failed;
        outcome.failure.path = target;
        outcome.failure.systemText = encoded.failure;
    }
    if (outcome.result != WriteResult::Written) {
        PrintLine(QStringLiteral("potmax: ") + FailureText(outcome.failure));
        return 1;
    }
    return 0;
}

} // namespace potmax
