/*
 * Queues the circuit file behind the window's show, so that it opens only once the event loop
 * runs.
 */
#include "app/FirstWindow.h"

#include <QTimer>

#include "ui/main/Form1.h"

namespace potmax {

void ShowFirstWindow(Form1& form, const CommandLineChoice& choice) {
    form.show();
    if (choice.circuitFile.isEmpty())
        return;
    QTimer::singleShot(0, &form,
                       [&form, file = choice.circuitFile] { form.OpenCircuitFile(file); });
}

} // namespace potmax
