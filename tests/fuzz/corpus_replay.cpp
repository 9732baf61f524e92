// Runs the fuzz target once on every file of the given folders or files, for
// builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Both are defined by the fuzz target linked in; C linkage makes the names match.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the inputs, as under libFuzzer, so that the target's setup is in force for
    // them.
    LLVMFuzzerInitialize(&argc, &argv);
    std::size_t count = 0;
    for (int a = 1; a < argc; ++a) {
        const std::filesystem::path path(argv[a]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& item : std::filesystem::directory_iterator(path))
                if (item.is_regular_file()) {
                    Run(item.path());
                    ++count;
                }
        } else {
            Run(path);
            ++count;
        }
    }
    std::printf("%zu inputs replayed\n", count);
    // A run that found no input fails, so an empty folder cannot pass for a good replay.
    return count > 0 ? 0 : 1;
}
