#include "core/csv/GridCsvWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/GridMapping.h"
#include "core/csv/ShortestNumber.h"

namespace potmax::csv {

namespace {

// Cells a block formats at once: about 1 MB of text, few enough hand-overs
// that they cost nothing, small enough that the pipeline fills quickly.
constexpr std::size_t kBlockCells = 16 * 1024;
constexpr std::size_t kMaxLineChars = 3 * kMaxNumberChars + 3;
// Blocks each worker may be ahead of the file: room to go on formatting
// while a write waits for the disk.
constexpr std::size_t kSlotsPerWorker = 4;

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

// Blocks formatted by workers into a ring of slots, written in order by the
// calling thread; block b goes into slot b % slots.
class Pipeline {
public:
    Pipeline(const Job& job, unsigned workers, const CsvSink& sink, CsvControl& control) :
        job_(job), sink_(sink), control_(control), workers_(workers),
        slots_(kSlotsPerWorker * static_cast<std::size_t>(workers)) {
        for (Slot& s : slots_) {
            s.data.reset(new char[kBlockCells * kMaxLineChars]);
            s.powers.reset(new double[kBlockCells]);
        }
    }

    // Returns false when the sink refused; stops early on cancel.
    bool Run(std::uint64_t& bytes) {
        std::vector<std::thread> threads;
        try {
            for (unsigned w = 0; w < workers_; ++w)
                threads.emplace_back([this, w] { Work(w); });
        } catch (const std::system_error&) {
            Stop();
            for (std::thread& t : threads)
                t.join();
            return Inline(bytes);
        }
        bool ok = true;
        for (std::uint64_t b = 0; b < job_.blocks && ok; ++b) {
            Slot& slot = slots_[b % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return slot.block == b || stop_; });
                if (stop_)
                    break;
            }
            ok = sink_(slot.data.get(), slot.size);
            bytes += slot.size;
            control_.rowsWritten.fetch_add(static_cast<std::int64_t>(Cells(b)),
                                           std::memory_order_relaxed);
            {
                std::lock_guard lock(mutex_);
                written_ = b + 1;
                if (!ok || control_.cancel.load(std::memory_order_relaxed))
                    stop_ = true;
            }
            changed_.notify_all();
        }
        Stop();
        for (std::thread& t : threads)
            t.join();
        return ok;
    }

private:
    struct Slot {
        std::unique_ptr<char[]> data;
        std::unique_ptr<double[]> powers;
        std::size_t size = 0;
        std::uint64_t block = UINT64_MAX;
    };

    std::uint64_t Cells(std::uint64_t b) const {
        return std::min(job_.cells, (b + 1) * kBlockCells) - b * kBlockCells;
    }

    void Work(unsigned w) {
        for (std::uint64_t b = w; b < job_.blocks; b += workers_) {
            Slot& slot = slots_[b % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                // The slot is free once the block slots.size() before b is written.
                changed_.wait(lock, [&] { return b < written_ + slots_.size() || stop_; });
                if (stop_)
                    return;
            }
            const std::size_t size = static_cast<std::size_t>(
                job_.Format(b, slot.data.get(), slot.powers.get()) - slot.data.get());
            {
                std::lock_guard lock(mutex_);
                slot.size = size;
                slot.block = b;
            }
            changed_.notify_all();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
    }

    // Without workers: format and write one block after the other.
    bool Inline(std::uint64_t& bytes) {
        Slot& slot = slots_[0];
        for (std::uint64_t b = 0; b < job_.blocks; ++b) {
            if (control_.cancel.load(std::memory_order_relaxed))
                return true;
            slot.size = static_cast<std::size_t>(
                job_.Format(b, slot.data.get(), slot.powers.get()) - slot.data.get());
            if (!sink_(slot.data.get(), slot.size))
                return false;
            bytes += slot.size;
            control_.rowsWritten.fetch_add(static_cast<std::int64_t>(Cells(b)),
                                           std::memory_order_relaxed);
        }
        return true;
    }

    const Job& job_;
    const CsvSink& sink_;
    CsvControl& control_;
    const unsigned workers_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t written_ = 0;
    bool stop_ = false;
};

unsigned Workers(unsigned threads) {
    if (threads == 0)
        threads = std::min(9u, std::max(2u, std::thread::hardware_concurrency()));
    return std::max(1u, threads - 1);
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
    Pipeline pipeline(job, Workers(threads), sink, control);
    if (!pipeline.Run(result.bytes))
        result.status = CsvStatus::SinkFailed;
    else if (control.cancel.load())
        result.status = CsvStatus::Cancelled;
    return result;
}

std::uint64_t GridCsvSize(const GridDescription& grid, const GridRun& run, Dialect dialect,
                          CsvControl& control) {
    return WriteGridCsv(
               grid, run, dialect, [](const char*, std::size_t) { return true; }, control)
        .bytes;
}

} // namespace potmax::csv
