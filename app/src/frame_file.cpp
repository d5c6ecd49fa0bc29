/*
 * Writes the number to a neighbouring ".partial" file, then renames that over the target.
 */
#include "frame_file.hpp"

#include <fstream>
#include <system_error>

namespace nc::app {

void writeFrameNumber(const std::filesystem::path& file, int n) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << n << "\n";
        if (!out) {
            return;
        }
    }
    std::error_code ignored;
    // The inner block has closed the stream, so its buffer is written out before the rename.
    std::filesystem::rename(partial, file, ignored);
}

}  // namespace nc::app
