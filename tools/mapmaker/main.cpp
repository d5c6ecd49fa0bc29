// nilecrest-mapmaker: turns the text sources of the city maps into the map images and city scenes
// the game loads, and those of the campaigns' world maps into their pictures. With --check it
// writes nothing and fails when a committed file has drifted from its source.
//
//   nilecrest-mapmaker [--check] ASSETS_DIR SOURCE...

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "map_output.hpp"
#include "map_source.hpp"
#include "platform/atomic_file.hpp"
#include "platform/image.hpp"
#include "world_image.hpp"
#include "world_source.hpp"

namespace {

namespace fs = std::filesystem;
using namespace nc;

// Decodes the committed file and compares it with the fresh image. On failure, why holds the read
// error, the decoding error or the note about pixels, whichever came first.
bool sameImage(const fs::path& file, const platform::Image& made, std::string& why) {
    std::string bytes;
    platform::Image committed;
    if (!platform::readWholeFile(file, bytes, why) ||
        !platform::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                             committed, why)) {
        return false;
    }
    // Pixels, not bytes: another zlib may pack the same image differently.
    if (committed.width != made.width || committed.height != made.height ||
        committed.rgba != made.rgba) {
        why = "its pixels differ";
        return false;
    }
    return true;
}

// The comparison is exact, so even one extra newline at the end counts as a difference.
bool sameText(const fs::path& file, const std::string& made, std::string& why) {
    std::string committed;
    if (!platform::readWholeFile(file, committed, why)) {
        return false;
    }
    if (committed != made) {
        why = "its text differs";
        return false;
    }
    return true;
}

// What one source makes: files and their contents, checked against the committed ones or
// written over them.
class Outputs {
  public:
    // The source name is kept for messages only; check decides for both image() and text() whether
    // they compare or write.
    Outputs(std::string source, bool check) : source_(std::move(source)), check_(check) {}

    bool image(const fs::path& file, const platform::Image& made) {
        std::string why;
        if (check_) {
            // why is passed by reference, so same() sees the reason that sameImage() stores,
            // whichever order the arguments are evaluated in.
            return same(file, sameImage(file, made, why), why);
        }
        // Encoding is needed only for writing, since a check compares pixels.
        std::vector<std::uint8_t> png;
        if (!platform::encodePng(made, png, why)) {
            std::cerr << file.string() << ": " << why << "\n";
            return false;
        }
        // The string serves as a byte buffer here: built from a range, it keeps zero bytes inside
        // the PNG.
        return write(file, std::string(png.begin(), png.end()));
    }

    bool text(const fs::path& file, const std::string& made) {
        std::string why;
        if (check_) {
            return same(file, sameText(file, made, why), why);
        }
        return write(file, made);
    }

  private:
    // Hands the result of the comparison back unchanged and prints only when it is false, so
    // callers can return it directly.
    bool same(const fs::path& file, bool same, const std::string& why) const {
        if (!same) {
            std::cerr << file.string() << " is not what " << source_ << " makes (" << why
                      << "); run nilecrest-mapmaker to regenerate it\n";
        }
        return same;
    }

    bool write(const fs::path& file, const std::string& content) const {
        std::string why;
        std::error_code ec;
        // ec keeps this call from throwing and is not examined: if the folder is still missing,
        // the write below fails and reports it.
        fs::create_directories(file.parent_path(), ec);
        if (!platform::writeFileAtomically(file, content, why)) {
            std::cerr << source_ << ": " << why << "\n";
            return false;
        }
        return true;
    }

    std::string source_;
    bool check_;
};

// Prints the whole list, not just the first entry, and returns true when there was nothing to
// print.
bool reportErrors(const std::string& source, const std::vector<std::string>& errors) {
    for (const auto& e : errors) {
        std::cerr << source << ": " << e << "\n";
    }
    return errors.empty();
}

// The stem is the file name without folder and extension, so "maps/Giza.txt" fits the name "Giza"
// and not "giza". Output files are named after the name inside the source, so this ties them to
// the source file's name as well.
bool namedAfter(const fs::path& source, const std::string& name, const char* what) {
    if (source.stem().string() != name) {
        std::cerr << source.string() << ": the source of " << what << " \"" << name
                  << "\" must be named \"" << name << ".txt\"\n";
        return false;
    }
    return true;
}

// A city's map image and scene.
bool makeCity(const fs::path& source, const std::string& text, const fs::path& assets,
              Outputs& out) {
    mapmaker::MapSource map;
    std::vector<std::string> errors;
    // The comma operator makes the reader fill errors before reportErrors looks at them; the
    // reader's own result is dropped. The name is compared only once the list is empty, because
    // map.city comes from the same reading.
    if (!reportErrors(source.string(), (mapmaker::readMapSource(text, map, errors), errors)) ||
        !namedAfter(source, map.city, "the city")) {
        return false;
    }
    // Both results are computed before they are combined, so a failure of the image does not hide
    // one of the scene.
    const bool image =
        out.image(assets / "city maps" / (map.city + ".png"), mapmaker::mapImage(map));
    const bool scene = out.text(assets / "cities" / (map.city + ".json"),
                                mapmaker::sceneDocument(mapmaker::cityScene(map)));
    return image && scene;
}

// A campaign's world map picture.
bool makeWorld(const fs::path& source, const std::string& text, const fs::path& assets,
               Outputs& out) {
    mapmaker::WorldSource map;
    std::vector<std::string> errors;
    // Same order as in makeCity: read, report, and only then compare the name.
    if (!reportErrors(source.string(), (mapmaker::readWorldSource(text, map, errors), errors)) ||
        !namedAfter(source, map.map, "the world map")) {
        return false;
    }
    return out.image(assets / "world maps" / (map.map + ".png"), mapmaker::worldImage(map));
}

// Makes one source's files; false after printing why.
bool make(const fs::path& source, const fs::path& assets, bool check) {
    std::string text, why;
    if (!platform::readWholeFile(source, text, why)) {
        std::cerr << source.string() << ": " << why << "\n";
        return false;
    }
    Outputs out(source.string(), check);
    // The kind of source is told from its text, not from its path or extension, so both kinds can
    // be mixed on one command line.
    return mapmaker::isWorldSource(text) ? makeWorld(source, text, assets, out)
                                         : makeCity(source, text, assets, out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The option counts only as the first argument; anywhere else it would be taken for a path.
    const bool check = !args.empty() && args.front() == "--check";
    if (check) {
        args.erase(args.begin());
    }
    // Counted after the option is removed: the assets folder and at least one source must remain.
    // Wrong usage exits with 2, a failed source with 1.
    if (args.size() < 2) {
        std::cerr << "usage: nilecrest-mapmaker [--check] ASSETS_DIR SOURCE...\n";
        return 2;
    }
    const fs::path assets = args.front();
    bool ok = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // make() stands to the left of && so that it runs for each source even after an earlier
        // one failed.
        ok = make(args[i], assets, check) && ok;
    }
    return ok ? 0 : 1;
}
