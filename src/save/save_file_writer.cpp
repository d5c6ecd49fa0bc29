// The save document:
//
//   {"format":"nilecrest-save","version":1,"checksum":"<16 hex digits>","content":{...}}
//
// `content` holds the SaveData fields in their declaration order, each under its own name. A
// record is an object of its fields by name, in declaration order. A list of records is a table
// that names the fields once and then gives one row of values per record, in the same order:
//
//   {"fields":["id","type",...],"rows":[["12 40",3,...],["14 40",6,...]]}
//
// Whole numbers and enumerations are JSON integers, floats JSON numbers, flags true/false. Every
// building is written in full once, as a row of placedLbs; wherever else a building appears
// (workerPrioList, earthQuakeBlds, a city's trade station, a fire spot) it is written as its id,
// null for none. The checksum is taken over the content's text exactly as it stands in the
// file, from just after "content": to the document's closing brace; the content is written
// compact, with no white space, and comes last.
//
// How the format evolves, and what a reader makes of fields it does not know: see
// save_file_document.hpp.

#include "save/save_file_document.hpp"
#include "save/save_file_record_writer.hpp"

namespace nc {

bool writeSaveDocument(const SaveData& data, std::string& document, std::string& error) {
    if (std::string fault = checkSaveData(data); !fault.empty()) {
        error = "the game state cannot be saved: " + fault;
        return false;
    }
    // The checksum's digits are filled in once the content after them is written.
    constexpr std::string_view noChecksum = "0000000000000000";
    std::size_t checksumAt = 0;
    std::size_t contentAt = 0;
    std::size_t contentEnd = 0;
    {
        savefile::JsonText out(document);
        out.reserve(8192 + 128 * data.placedLbs.size());
        out.raw("{\"format\":\"");
        out.raw(saveFormatName);
        out.raw("\",\"version\":");
        out.raw(std::to_string(saveFormatVersion));
        out.raw(",\"checksum\":\"");
        checksumAt = out.used();
        out.raw(noChecksum);
        out.raw("\",\"content\":");
        contentAt = out.used();
        savefile::RecordWriter<false>(out).write(data);
        contentEnd = out.used();
        out.raw("}");
    }
    const std::string checksum =
        saveContentChecksum(std::string_view(document).substr(contentAt, contentEnd - contentAt));
    document.replace(checksumAt, noChecksum.size(), checksum);
    return true;
}

}  // namespace nc
