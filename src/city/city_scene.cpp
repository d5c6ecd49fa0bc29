/*
 * Turns the JSON document of a city into a CityScene, checking each value before it is used. The
 * loader fetches the document and hands it to a reader that fills a local scene section by
 * section, with the terrain first because later positions are checked against its size. A failed
 * check writes its reason into a shared string and returns false, which ends the chain of
 * sections. The loader then puts the document's name in front of that reason; the caller's scene
 * is replaced only after the whole document has passed.
 */
#include "city/city_scene.hpp"

#include <algorithm>
#include <cmath>

namespace nc {

namespace {

using Value = rapidjson::Value;

// Reads the fields of one scene document; the first problem found stops it with a reason that
// names the field.
class SceneReader {
  public:
    // Keeps a reference, so the string must outlive the reader.
    explicit SceneReader(std::string& error) : error_(error) {}

    // The document must carry the name of the city it was asked for, so a scene stored under
    // another city's name is refused. The && chain fixes the order: readTerrain sets size_, which
    // onTerrain needs in all the later sections.
    bool read(const Value& doc, const std::string& city, CityScene& scene) {
        if (!doc.IsObject()) {
            return fail("the document is not an object");
        }
        const Value* name = field(doc, "city", "");
        if (!name) {
            return false;
        }
        if (!name->IsString()) {
            return fail("\"city\" is not a text");
        }
        scene.city = name->GetString();
        if (scene.city != city) {
            return fail("it is the scene of \"" + scene.city + "\"");
        }
        return readTerrain(doc, scene) && readSites(doc, scene) && readBlocks(doc, scene) &&
               readRoutes(doc, scene) && readView(doc, scene);
    }

  private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }

    // A null result means the reason is already recorded, so callers just return false. `where` is
    // the prefix that places the field, as in sites[2]: "kind" is missing; it is empty for
    // top-level fields.
    const Value* field(const Value& object, const char* name, const std::string& where) {
        const auto it = object.FindMember(name);
        if (it == object.MemberEnd()) {
            fail(where + "\"" + name + "\" is missing");
            return nullptr;
        }
        return &it->value;
    }

    // A number that stays finite as a float (a huge double would not).
    static bool number(const Value& v, float& out) {
        if (!v.IsNumber()) {
            return false;
        }
        out = static_cast<float>(v.GetDouble());
        return std::isfinite(out);
    }

    // Records no reason itself, because the callers know the name of the value. On failure `out`
    // may be partly written.
    static bool vec3(const Value& v, Vec3& out) {
        return v.IsArray() && v.Size() == 3 && number(v[0], out.x) && number(v[1], out.y) &&
               number(v[2], out.z);
    }

    // Valid only after readTerrain has set size_. Both edges count as terrain: with 100 tiles a
    // side, x = 0 and x = 100 pass and 100.5 does not. The height y is not checked.
    bool onTerrain(const Vec3& p, const std::string& what) {
        const auto side = static_cast<float>(size_);
        if (p.x < 0 || p.z < 0 || p.x > side || p.z > side) {
            return fail(what + " lies off the terrain");
        }
        return true;
    }

    bool readVec3(const Value& object, const char* name, const std::string& where, Vec3& out) {
        const Value* v = field(object, name, where);
        if (!v) {
            return false;
        }
        if (!vec3(*v, out)) {
            return fail(where + "\"" + name + "\" is not three finite numbers");
        }
        return true;
    }

    bool readTerrain(const Value& doc, CityScene& scene) {
        const Value* v = field(doc, "terrainSize", "");
        if (!v) {
            return false;
        }
        // The upper limit also bounds the height list: at most 4097 * 4097 = 16,785,409 entries,
        // which fits the index type of the loop below.
        if (!v->IsInt() || v->GetInt() < 1 || v->GetInt() > 4096) {
            return fail("\"terrainSize\" is not a whole number from 1 to 4096");
        }
        size_ = v->GetInt();
        // Heights belong to tile corners, one more per side than there are tiles: 2 tiles a side
        // need 3 * 3 = 9 heights.
        const auto side = static_cast<std::size_t>(size_) + 1;
        if (!(v = field(doc, "cornerHeights", ""))) {
            return false;
        }
        if (!v->IsArray() || v->Size() != side * side) {
            return fail("\"cornerHeights\" is not a list of " + std::to_string(side * side) +
                        " heights for a terrain of " + std::to_string(size_) + " tiles");
        }
        scene.terrainSize = size_;
        scene.cornerHeights.resize(side * side);
        for (rapidjson::SizeType i = 0; i < v->Size(); ++i) {
            if (!number((*v)[i], scene.cornerHeights[i])) {
                return fail("\"cornerHeights\"[" + std::to_string(i) + "] is not a finite number");
            }
        }
        return true;
    }

    bool readSites(const Value& doc, CityScene& scene) {
        const Value* list = field(doc, "sites", "");
        if (!list) {
            return false;
        }
        if (!list->IsArray()) {
            return fail("\"sites\" is not a list");
        }
        static const char* kinds[] = {"fertile", "stone",  "fish",
                                      "forest",  "copper", "greatProject"};
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const auto where = "sites[" + std::to_string(i) + "]";
            const Value& s = (*list)[i];
            if (!s.IsObject()) {
                return fail(where + " is not an object");
            }
            DepositSite site;
            // The name is looked up only once the kind was found. The single null check below then
            // covers both fields, and the reason for a missing kind is not overwritten by one for
            // the name.
            const Value* kind = field(s, "kind", where + ": ");
            const Value* name = kind ? field(s, "name", where + ": ") : nullptr;
            if (!name) {
                return false;
            }
            // Wrapping the text in std::string makes the search compare characters; two plain char
            // pointers would be compared by address. The match is exact, including case.
            if (!kind->IsString() || std::find(std::begin(kinds), std::end(kinds),
                                               std::string(kind->GetString())) == std::end(kinds)) {
                return fail(where +
                            ": \"kind\" is not one of fertile, stone, fish, forest, "
                            "copper, greatProject");
            }
            if (!name->IsString()) {
                return fail(where + ": \"name\" is not a text");
            }
            site.kind = kind->GetString();
            site.name = name->GetString();
            if (!readVec3(s, "position", where + ": ", site.position) ||
                !onTerrain(site.position, where)) {
                return false;
            }
            scene.sites.push_back(std::move(site));
        }
        return true;
    }

    bool readBlocks(const Value& doc, CityScene& scene) {
        const Value* list = field(doc, "greatProjectBlocks", "");
        if (!list) {
            return false;
        }
        if (!list->IsArray()) {
            return fail("\"greatProjectBlocks\" is not a list");
        }
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const auto where = "greatProjectBlocks[" + std::to_string(i) + "]";
            const Value& b = (*list)[i];
            if (!b.IsObject()) {
                return fail(where + " is not an object");
            }
            GreatProjectBlock block;
            // Only the block's position has to lie on the terrain; its size may carry it past the
            // edge. A size of zero in one direction is refused below, as a negative one is.
            if (!readVec3(b, "position", where + ": ", block.position) ||
                !readVec3(b, "size", where + ": ", block.size) ||
                !onTerrain(block.position, where)) {
                return false;
            }
            if (!(block.size.x > 0 && block.size.y > 0 && block.size.z > 0)) {
                return fail(where + ": \"size\" is not positive in every direction");
            }
            scene.greatProjectBlocks.push_back(block);
        }
        return true;
    }

    bool readRoutes(const Value& doc, CityScene& scene) {
        const Value* list = field(doc, "shipRoutes", "");
        if (!list) {
            return false;
        }
        if (!list->IsArray()) {
            return fail("\"shipRoutes\" is not a list");
        }
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const auto where = "shipRoutes[" + std::to_string(i) + "]";
            const Value& r = (*list)[i];
            // A route needs a start and an end, so a single point is refused. An empty list of
            // routes is accepted, as are empty lists of sites and blocks.
            if (!r.IsArray() || r.Size() < 2) {
                return fail(where + " is not a list of two points or more");
            }
            // Sized up front because vec3 writes straight into route[p].
            std::vector<Vec3> route(r.Size());
            for (rapidjson::SizeType p = 0; p < r.Size(); ++p) {
                const auto point = where + "[" + std::to_string(p) + "]";
                if (!vec3(r[p], route[p])) {
                    return fail(point + " is not three finite numbers");
                }
                if (!onTerrain(route[p], point)) {
                    return false;
                }
            }
            scene.shipRoutes.push_back(std::move(route));
        }
        return true;
    }

    bool readView(const Value& doc, CityScene& scene) {
        if (!readVec3(doc, "startView", "", scene.startView) ||
            !onTerrain(scene.startView, "\"startView\"")) {
            return false;
        }
        const Value* angle = field(doc, "startAngle", "");
        if (!angle) {
            return false;
        }
        if (!number(*angle, scene.startAngle)) {
            return fail("\"startAngle\" is not a finite number");
        }
        return true;
    }

    std::string& error_;
    // Tiles along one side of the terrain; 0 until readTerrain has accepted the value.
    int size_ = 0;
};

}  // namespace

bool loadCityScene(const platform::Assets& assets, const std::string& city, CityScene& scene,
                   std::string& error) {
    const std::string name = "cities/" + city;
    rapidjson::Document doc;
    if (!assets.loadJson(name, doc, error)) {
        return false;
    }
    // Filled apart from the caller's scene, so a document that fails halfway leaves `scene` as it
    // was.
    CityScene loaded;
    std::string why;
    if (!SceneReader(why).read(doc, city, loaded)) {
        error = "the city scene \"" + name + "\" is malformed: " + why;
        return false;
    }
    scene = std::move(loaded);
    return true;
}

}  // namespace nc
