#include "core/csv/GridCsvWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/GridMapping.h"
#include "core/csv/ShortestNumber.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::csv {

namespace {

// Cells a block formats at once: about 1 MB of text, few enough hand-overs
// that they cost nothing, small enough that the pipeline fills quickly.
constexpr std::size_t kBlockCells = 16 * 1024;
constexpr std::size_t kMaxLineChars = 3 * kMaxNumberChars + 3;
// Blocks each thread may be ahead of the file: room to go on formatting
// while a write waits for the disk.
constexpr std::size_t kSlotsPerThread = 2;

// The texts every block needs: the RL text of each row and the XL text of
// each column, each with the field separator after it.
struct AxisTexts {
    std::string chars;
    std::vector<std::uint32_t> rlStart, xlStart; // side + 1 offsets each

    AxisTexts(const GridRun& run, std::size_t side, Dialect d) {
        const char point = DecimalPoint(d), sep = FieldSeparator(d);
        chars.reserve(2 * side * 20);
        char number[kMaxNumberChars];
        auto add = [&](std::vector<std::uint32_t>& starts, double v) {
            starts.push_back(static_cast<std::uint32_t>(chars.size()));
            chars.append(number, AppendShortest(number, v, point));
            chars.push_back(sep);
        };
        for (std::size_t i = 0; i < side; ++i)
            add(rlStart, GridRL(run, static_cast<std::int64_t>(i)));
        // The end of the last RL text, which Copy needs as at[side]: "0,", "2," and "4," give the
        // offsets 0, 2, 4 and 6. The XL texts follow in the same string, so it must be taken
        // before them.
        rlStart.push_back(static_cast<std::uint32_t>(chars.size()));
        for (std::size_t j = 0; j < side; ++j)
            add(xlStart, GridXL(run, static_cast<std::int64_t>(j)));
        xlStart.push_back(static_cast<std::uint32_t>(chars.size()));
    }

    static char* Copy(char* out, const std::string& chars, const std::vector<std::uint32_t>& at,
                      std::size_t k) {
        const std::size_t n = at[k + 1] - at[k];
        std::memcpy(out, chars.data() + at[k], n);
        return out + n;
    }
};

struct Job {
    const GridDescription& grid;
    const AxisTexts& axes;
    std::size_t side;
    std::uint64_t cells;
    std::uint64_t blocks;
    char point;

    // Formats the cells of block b into out, their powers computed into
    // powers (kBlockCells of them); returns the end.
    char* Format(std::uint64_t b, char* out, double* powers) const {
        // With side 1001, block 1 starts at cell 16384, which is row 16, column 368, so a block
        // may begin and end inside a row. Of the 1002001 cells the last block, 61, gets the
        // remaining 2577.
        const std::uint64_t first = b * kBlockCells;
        const std::uint64_t last = std::min(cells, first + kBlockCells);
        grid.Read(first, static_cast<std::size_t>(last - first), powers);
        std::size_t i = static_cast<std::size_t>(first / side);
        std::size_t j = static_cast<std::size_t>(first % side);
        for (std::uint64_t c = first; c < last; ++c) {
            out = AxisTexts::Copy(out, axes.chars, axes.rlStart, i);
            out = AxisTexts::Copy(out, axes.chars, axes.xlStart, j);
            out = AppendShortest(out, powers[c - first], point);
            *out++ = '\n';
            if (++j == side) {
                j = 0;
                ++i;
            }
        }
        return out;
    }
};

// Blocks formatted as tasks of the shared pool into a ring of slots; block b
// goes into slot b % slots. Whichever thread finishes the block the file
// needs next hands it to the sink, and the ones ready after it, so the sink
// sees them in order and one thread at a time, and no thread waits on a
// writer that is not there.
class Pipeline {
public:
    Pipeline(const Job& job, unsigned threads, const CsvSink& sink, CsvControl& control) :
        job_(job), sink_(sink), control_(control), threads_(threads),
        slots_(kSlotsPerThread * static_cast<std::size_t>(threads)) {
        for (Slot& s : slots_) {
            s.data.reset(new char[kBlockCells * kMaxLineChars]);
            s.powers.reset(new double[kBlockCells]);
        }
    }

    // Returns false when the sink refused; stops early on cancel. What the
    // sink throws comes out here, once every task has ended.
    bool Run(std::uint64_t& bytes) {
        const auto task = [](void* self, std::size_t b) {
            static_cast<Pipeline*>(self)->Task(static_cast<std::uint64_t>(b));
        };
        WorkerPool::Shared().Run(static_cast<std::size_t>(job_.blocks), threads_, task, this);
        if (thrown_)
            std::rethrow_exception(thrown_);
        bytes += bytes_;
        return !refused_;
    }

private:
    struct Slot {
        std::unique_ptr<char[]> data;
        std::unique_ptr<double[]> powers;
        std::size_t size = 0;
        std::uint64_t block = UINT64_MAX;
        std::condition_variable freed; // the thread of the block after waits
    };

    std::uint64_t Cells(std::uint64_t b) const {
        return std::min(job_.cells, (b + 1) * kBlockCells) - b * kBlockCells;
    }

    void Task(std::uint64_t b) {
        Slot& slot = slots_[b % slots_.size()];
        {
            std::unique_lock lock(mutex_);
            // The slot is free once the block slots.size() before b is written.
            slot.freed.wait(lock, [&] { return b < written_ + slots_.size() || stop_; });
            if (stop_)
                return;
        }
        const std::size_t size = static_cast<std::size_t>(
            job_.Format(b, slot.data.get(), slot.powers.get()) - slot.data.get());
        std::unique_lock lock(mutex_);
        slot.size = size;
        slot.block = b;
        if (writing_)
            return; // the thread writing takes it in its turn
        writing_ = true;
        WriteReady(lock);
        writing_ = false;
    }

    // Hands the sink every block ready from written_ on, the lock released
    // while it writes.
    void WriteReady(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            const std::uint64_t b = written_;
            const Slot& slot = slots_[b % slots_.size()];
            if (stop_ || slot.block != b)
                return;
            lock.unlock();
            bool ok = false;
            try {
                ok = sink_(slot.data.get(), slot.size);
            } catch (...) {
                thrown_ = std::current_exception();
            }
            bytes_ += slot.size;
            control_.rowsWritten.fetch_add(static_cast<std::int64_t>(Cells(b)),
                                           std::memory_order_relaxed);
            lock.lock();
            written_ = b + 1;
            if (!ok && !thrown_)
                refused_ = true;
            if (!ok || control_.cancel.load(std::memory_order_relaxed))
                stop_ = true;
            if (!stop_)
                slots_[b % slots_.size()].freed.notify_all();
            else
                for (Slot& s : slots_)
                    s.freed.notify_all();
        }
    }

    const Job& job_;
    const CsvSink& sink_;
    CsvControl& control_;
    const unsigned threads_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::uint64_t written_ = 0; // blocks handed to the sink
    bool writing_ = false;      // a thread is handing blocks to the sink
    bool stop_ = false;
    // Written by the thread writing, read once the job is over.
    std::uint64_t bytes_ = 0;
    bool refused_ = false;
    std::exception_ptr thrown_;
};

// Threads that format and write, the caller included: the pool's, or as many
// as asked for.
unsigned Threads(unsigned threads) {
    return threads == 0 ? WorkerPool::Shared().Threads() : threads;
}

} // namespace

std::int64_t GridCsvRowCount(const GridRun& run) {
    const std::int64_t side = static_cast<std::int64_t>(run.grid.N) + 1;
    return side * side;
}

double GridRL(const GridRun& run, std::int64_t i) {
    return StepsOf(run.generator, run.grid).RL(static_cast<double>(i));
}

double GridXL(const GridRun& run, std::int64_t j) {
    return StepsOf(run.generator, run.grid).XL(static_cast<double>(j));
}

CsvResult WriteGridCsv(const GridDescription& grid, const GridRun& run, Dialect dialect,
                       const CsvSink& sink, CsvControl& control, unsigned threads) {
    CsvResult result;
    if (run.grid.N < 1 || !grid.Exists() ||
        grid.Side() != static_cast<std::size_t>(run.grid.N) + 1) {
        result.status = CsvStatus::NoGrid;
        return result;
    }
    const char sep = FieldSeparator(dialect);
    const char header[] = {'R', 'L', sep, 'X', 'L', sep, 'P', '\n'};
    if (!sink(header, sizeof header)) {
        result.status = CsvStatus::SinkFailed;
        return result;
    }
    result.bytes = sizeof header;

    const std::size_t side = grid.Side();
    const AxisTexts axes(run, side, dialect);
    const std::uint64_t cells = static_cast<std::uint64_t>(side) * side;
    const Job job{
        grid, axes, side, cells, (cells + kBlockCells - 1) / kBlockCells, DecimalPoint(dialect)};
    Pipeline pipeline(job, Threads(threads), sink, control);
    if (!pipeline.Run(result.bytes))
        result.status = CsvStatus::SinkFailed;
    else if (control.cancel.load())
        result.status = CsvStatus::Cancelled;
    return result;
}

// Formats the whole grid into a sink that drops the bytes, so it takes the full formatting time
// and advances rowsWritten like a real run. A cancel leaves the size of the part done, and a
// missing grid gives 0.
std::uint64_t GridCsvSize(const GridDescription& grid, const GridRun& run, Dialect dialect,
                          CsvControl& control) {
    return WriteGridCsv(
               grid, run, dialect, [](const char*, std::size_t) { return true; }, control)
        .bytes;
}

} // namespace potmax::csv
