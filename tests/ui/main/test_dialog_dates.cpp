// The file dialogs write their dates in the language of the windows, on an
// English desktop (LC_ALL=en_US.UTF-8, set before the application starts):
// Italian dates in the Italian program, English ones in English; the numbers
// of the program keep the desktop's decimal point in both.
#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <optional>

#include "FormDriver.h"
#include "ui/common/Language.h"
#include "ui/common/NumberText.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// What the dialog's detail view shows as the date of the file named name.
QString DateShown(QFileDialog& dialog, const QString& name) {
    QTest::mouseClick(Child<QToolButton>(&dialog, "detailModeButton"), Qt::LeftButton);
    auto* view = Child<QTreeView>(&dialog, "treeView");
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    QString shown;
    const bool found = QTest::qWaitFor([&] {
        for (int row = 0; row < model->rowCount(root); ++row)
            if (model->index(row, 0, root).data().toString() == name)
                shown = model->index(row, 3, root).data().toString();
        return !shown.isEmpty();
    });
    return found ? shown : QStringLiteral("(no row for %1)").arg(name);
}

} // namespace

class DialogDatesTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        QFile file(dir_.filePath(QStringLiteral("rete.potmax")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime(QDate(2027, 1, 3), QTime(10, 0)),
                                 QFileDevice::FileModificationTime));
        QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
    }
    void cleanup() { CloseMainWindow(); }

    void datesInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("date");
        const QKeySequence open(Qt::CTRL | Qt::Key_O), save(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Italian, open") << "it" << open << "03/01/27 10:00";
        QTest::newRow("Italian, save") << "it" << save << "03/01/27 10:00";
        QTest::newRow("English, open") << "en" << open << "1/3/27 10:00 AM";
        QTest::newRow("English, save") << "en" << save << "1/3/27 10:00 AM";
    }
    void datesInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, date);
        Translations translations(language == QLatin1String("en") ? Language::English
                                                                  : Language::Italian);
        translations.Install();
        QVERIFY(OpenMainWindow());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QString shown;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            dialog->setDirectory(dir_.path());
            shown = DateShown(*dialog, QStringLiteral("rete.potmax"));
            dialog->reject();
        });
        poll.start(10);
        QTest::keySequence(Child<QLineEdit>(*form_, "Text1"), keys);
        QCOMPARE(shown, date);
        // The numbers stay the desktop's.
        QCOMPARE(UserLocale().decimalPoint(), QStringLiteral("."));
        QCOMPARE(FixedText(1.5, 3), QStringLiteral("1.500"));
    }
};

int main(int argc, char** argv) {
    // An English desktop, read by Qt when the application starts.
    qputenv("LC_ALL", "en_US.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    DialogDatesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dialog_dates.moc"
