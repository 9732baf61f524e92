// The grid's CSV file written into a temporary folder and read back: every
// cell's loads and power bit for bit, in both dialects.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <charconv>
#include <memory>

#include "core/GridRun.h"
#include "core/PowerGrid.h"
#include "ui/export/GridCsvFile.h"

using namespace potmax;

namespace {

// The field comes in by value, so the comma is swapped for a point in a copy; from_chars reads
// only a point as the decimal sign, whatever the locale.
double Number(QByteArray field, csv::Dialect d) {
    if (d == csv::Dialect::Italian)
        field.replace(',', '.');
    double v = 0;
    const auto r = std::from_chars(field.constData(), field.constData() + field.size(), v);
    // from_chars stops at the first character it can't use and still reports success: "1.5x" would
    // give 1.5. Only a read that ends at the field's end counts.
    if (r.ec != std::errc() || r.ptr != field.constData() + field.size())
        qFatal("not a number: %s", field.constData());
    return v;
}

// QCOMPARE on doubles allows a small relative difference; on the bit patterns it is exact, and
// even 0 and -0 differ.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

} // namespace

class GridCsvFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsBack_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("dialect");
        for (int n : {5, 300}) {
            QTest::addRow("N %d, italian", n) << n << static_cast<int>(csv::Dialect::Italian);
            QTest::addRow("N %d, international", n)
                << n << static_cast<int>(csv::Dialect::International);
        }
    }
    void readsBack() {
        QFETCH(int, n);
        QFETCH(int, dialect);
        const auto d = static_cast<csv::Dialect>(dialect);
        auto s = std::make_unique<CircuitState>();
        s->E = 230;
        s->Re = 0.3;
        s->Xe = -7.1;
        s->k = 3.7;
        s->N = static_cast<Integer>(n);
        QCOMPARE(ComputePowerGrid(*s), ComputeStatus::Ok);
        const GridRun run = DescribeGridRun(*s).value();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("griglia è.csv"));
        csv::CsvControl control;
        QCOMPARE(WriteGridCsvFile(path, d, s->PowerGrid, run, control).result,
                 WriteResult::Written);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const int side = n + 1;
        // For n = 5 there are 6 samples a side: 36 rows, the header, and the empty piece that
        // split leaves after the last newline, 38 in all.
        QCOMPARE(lines.size(), 1 + side * side + 1);
        QVERIFY(lines.last().isEmpty());
        const char sep = csv::FieldSeparator(d);
        QCOMPARE(lines[0], QByteArray("RL") + sep + "XL" + sep + "P");
        const double half = static_cast<double>(n) / 2;
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j) {
                const QList<QByteArray> f = lines[1 + i * side + j].split(sep);
                QCOMPARE(f.size(), 3);
                // Keep the order of the operations: grouped otherwise, the products may round to
                // other bits. With n = 5, RL runs from 0 to 1.11 and XL from 26.27 down to -26.27,
                // as Xe is negative.
                const double rl = ((s->k * s->Re) / n) * i;
                const double xl = ((s->k * s->Xe) / half) * (j - half);
                QCOMPARE(Bits(Number(f[0], d)), Bits(rl));
                QCOMPARE(Bits(Number(f[1], d)), Bits(xl));
                QCOMPARE(Bits(Number(f[2], d)), Bits(s->PowerGrid.At(i, j)));
            }
        }
    }
};

QTEST_MAIN(GridCsvFileTest)
#include "test_grid_csv_file.moc"
