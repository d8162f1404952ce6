/*
 * Reads generated SVG sprites as text and reports what the phone's rasteriser could not draw.
 * ReadTags turns a file into a flat list of tags, and SvgFaults walks that list once in document
 * order, keeping a stack of open elements and the ids met so far, and returns its findings as
 * plain strings. Two tests run over the sprites on disk, whose names come from the manifest. The
 * last test feeds small hand-written sprites to SvgFaults, so the checker itself is proved to
 * accept good input and to notice bad input.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The generated sprites (tools/art) against what our SVG rasteriser can draw: a sprite that uses
// something it does not support comes out blank or wrong on the phone without any error.
namespace armory {
namespace {

// Has to stay above kManifest, which is built from it: constants in one file are initialised in
// the order they are written.
const std::filesystem::path kAssets = ARMORY_DEFAULT_ASSET_DIR;
const std::filesystem::path kManifest = kAssets / ".." / "tools" / "art" / "manifest.txt";

// One tag as written, so an element with content gives two of these: an opening one with the
// attributes and a closing one. Nesting is not stored here; SvgFaults works it out from the order
// of the tags.
struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;
};

// Splits the text into tags; returns false (with the reason) on text it cannot read as tags.
bool ReadTags(const std::string& text, std::vector<Tag>& tags, std::string& fault) {
    // Text between tags is skipped without a look. A tag ends at the first '>', even inside
    // quotes, so an attribute value holding '>' is cut short and reported as unterminated.
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        const std::size_t end = text.find('>', pos);
        if (end == std::string::npos) {
            fault = "unterminated tag";
            return false;
        }
        std::string body = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        if (!body.empty() && (body[0] == '!' || body[0] == '?')) {
            // The rasteriser ends a comment at its first '>', so comments are kept out altogether.
            if (body.rfind("!--", 0) == 0) {
                fault = "comment";
                return false;
            }
            // Prologs and doctypes leave no tag behind, so <svg> can still be the first entry in
            // the list after an XML header.
            continue;
        }
        Tag tag;
        std::size_t i = 0;
        // The slash is stepped over before the name is read, so "</g>" is stored as "g" and
        // compares equal to its opening tag.
        if (i < body.size() && body[i] == '/') {
            tag.closing = true;
            ++i;
        }
        // The trailing slash must go before the name and attributes are read. Otherwise "<g/>"
        // would be named "g/", and a slash after the last attribute would count as a malformed
        // one.
        if (!body.empty() && body.back() == '/') {
            tag.selfClosing = true;
            body.pop_back();
        }
        while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) tag.name += body[i++];
        while (i < body.size()) {
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            if (i >= body.size()) break;
            const std::size_t eq = body.find('=', i);
            // Only name="value" with double quotes and nothing around the '=' is understood.
            // Single quotes or an attribute without a value make the whole file unreadable, not
            // just this tag.
            if (eq == std::string::npos || eq + 1 >= body.size() || body[eq + 1] != '"') {
                fault = "malformed attribute in <" + tag.name + ">";
                return false;
            }
            const std::size_t close = body.find('"', eq + 2);
            if (close == std::string::npos) {
                fault = "unterminated attribute in <" + tag.name + ">";
                return false;
            }
            // For x="10" at i = 0, eq is 1 and close is 5, so the value starts at 3 and is 5 - 1 -
            // 2 = 2 characters long. An attribute given twice keeps its last value.
            tag.attributes[body.substr(i, eq - i)] = body.substr(eq + 2, close - eq - 2);
            i = close + 1;
        }
        tags.push_back(tag);
    }
    return true;
}

// Wants exactly four numbers parted by white space: "0 0 512 256" gives 512 by 256, while commas
// or a fifth item fail. The origin is read but not checked. Width and height may have been changed
// even when the result is false.
bool ParseViewBox(const std::string& text, double& width, double& height) {
    std::istringstream in(text);
    double x = 0, y = 0;
    if (!(in >> x >> y >> width >> height)) return false;
    std::string rest;
    return !(in >> rest) && width > 0 && height > 0;
}

// Everything in one sprite that our rasteriser would draw wrongly or not at all; empty when fine.
std::vector<std::string> SvgFaults(const std::string& text) {
    static const std::set<std::string> kUnsupported = {"text",     "tspan",         "filter", "mask",
                                                       "clipPath", "pattern",       "style",  "image",
                                                       "use",      "foreignObject", "symbol", "marker"};
    // Matching is by exact name and case. These are refused on whatever element they appear,
    // separately from the element names above.
    static const std::set<std::string> kUnsupportedAttributes = {"class", "filter", "mask", "clip-path"};
    static const std::set<std::string> kBoxCoordinates = {"x1", "y1", "x2", "y2", "cx",
                                                          "cy", "r",  "fx", "fy"};
    std::vector<std::string> faults;
    std::vector<Tag> tags;
    std::string fault;
    // A file that cannot be read as tags gives this one fault alone, as checks on half a list
    // would only add misleading ones.
    if (!ReadTags(text, tags, fault)) return {fault};
    if (tags.empty() || tags.front().name != "svg") return {"does not start with <svg>"};
    const Tag& root = tags.front();
    double width = 0, height = 0;
    if (!root.attributes.count("viewBox") || !ParseViewBox(root.attributes.at("viewBox"), width, height)) {
        faults.push_back("no usable viewBox");
    } else {
        // Reached only with a usable viewBox. Leaving out width or height is accepted. std::stod
        // reads the leading number, so "10px" counts as 10, but it throws on a value that starts
        // with no number.
        for (const auto& [name, expected] : {std::pair{"width", width}, std::pair{"height", height}}) {
            // The rasteriser sizes the picture by these; a mismatch stretches or crops it.
            if (root.attributes.count(name) && std::stod(root.attributes.at(name)) != expected) {
                faults.push_back(std::string(name) + " differs from the viewBox");
            }
        }
    }
    // The names of the elements still open, innermost last. The root goes through the loop like
    // the others, so it is pushed first and its own closing tag must pop it.
    std::vector<std::string> open;
    std::set<std::string> ids;
    for (const Tag& tag : tags) {
        if (tag.closing) {
            // In <svg><g></svg> the stack top is "g" when </svg> arrives, which gives "</svg> does
            // not close <g>". The walk stops there because later closings would be compared with a
            // stack that no longer fits.
            if (open.empty() || open.back() != tag.name) {
                faults.push_back("</" + tag.name + "> does not close " +
                                 (open.empty() ? "anything" : "<" + open.back() + ">"));
                return faults;
            }
            open.pop_back();
            continue;
        }
        if (kUnsupported.count(tag.name)) faults.push_back("unsupported <" + tag.name + ">");
        for (const auto& [name, value] : tag.attributes) {
            if (kUnsupportedAttributes.count(name)) faults.push_back("unsupported attribute " + name);
            // Gradients are looked up while the file is read, so each must come before its use.
            const std::size_t ref = value.find("url(#");
            if (ref != std::string::npos) {
                // In "url(#g)" ref is 0 and ')' is at 6, so the id starts at 5 and is 6 - 0 - 5 =
                // 1 character long.
                const std::string id = value.substr(ref + 5, value.find(')', ref) - ref - 5);
                if (!ids.count(id)) faults.push_back("url(#" + id + ") used before it is defined");
            }
        }
        const bool gradient = tag.name == "linearGradient" || tag.name == "radialGradient";
        const auto units = tag.attributes.find("gradientUnits");
        // Without gradientUnits the SVG default is the shape's box, so a missing attribute is
        // treated like any value other than userSpaceOnUse.
        if (gradient && (units == tag.attributes.end() || units->second != "userSpaceOnUse")) {
            // In the shape's box a bare number is read as pixels: the gradient collapses to one colour.
            for (const auto& [name, value] : tag.attributes) {
                // Even "0" needs its percent sign here. Coordinates that are left out are not
                // reported.
                if (kBoxCoordinates.count(name) && (value.empty() || value.back() != '%')) {
                    faults.push_back(tag.name + " " + name + "=\"" + value + "\" is not a percentage");
                }
            }
        }
        // Added after the attributes were checked, so an element that refers to its own id is
        // reported as well.
        if (tag.attributes.count("id")) ids.insert(tag.attributes.at("id"));
        if (!tag.selfClosing) open.push_back(tag.name);
    }
    // Names only the innermost open element, however many are left.
    if (!open.empty()) faults.push_back("<" + open.back() + "> is never closed");
    return faults;
}

// A file that cannot be opened gives an empty string, which SvgFaults then reports as not starting
// with <svg>.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One sprite per line, as a path below Resources without its extension. A '#' marks a comment only
// in the first column. A missing manifest gives an empty list, so callers must not take empty for
// success.
std::vector<std::string> ManifestSprites() {
    std::vector<std::string> sprites;
    std::ifstream in(kManifest);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') sprites.push_back(line);
    }
    return sprites;
}

// Pads to two digits: 7 gives "Sprites/Guns/Gun_07" and 40 gives "Sprites/Guns/Gun_40". The result
// has to match the manifest line letter for letter.
std::string GunSprite(int id) {
    char name[32];
    std::snprintf(name, sizeof(name), "Sprites/Guns/Gun_%02d", id);
    return name;
}

TEST(ArtAssetsTest, EverySpriteInTheManifestIsThereAndDrawable) {
    const std::vector<std::string> sprites = ManifestSprites();
    // Without this an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(sprites.empty()) << "no sprites listed in " << kManifest;
    for (const std::string& sprite : sprites) {
        const std::filesystem::path file = kAssets / "Resources" / (sprite + ".svg");
        ASSERT_TRUE(std::filesystem::exists(file)) << sprite << " is listed but missing";
        // Faults are added without stopping, so one run lists them for all sprites; a missing file
        // ends the test at once.
        for (const std::string& fault : SvgFaults(ReadFile(file))) ADD_FAILURE() << sprite << ": " << fault;
    }
}

TEST(ArtAssetsTest, EachGunModelHasASpriteInTheSharedBox) {
    const std::vector<std::string> sprites = ManifestSprites();
    const std::set<std::string> listed(sprites.begin(), sprites.end());
    // Ids run from 1 to 40 without gaps, so a new gun model needs this bound raised to be covered.
    for (int id = 1; id <= 40; ++id) {
        const std::string sprite = GunSprite(id);
        ASSERT_TRUE(listed.count(sprite)) << sprite << " is not in the manifest";
        std::vector<Tag> tags;
        std::string fault;
        ASSERT_TRUE(ReadTags(ReadFile(kAssets / "Resources" / (sprite + ".svg")), tags, fault)) << fault;
        ASSERT_FALSE(tags.empty());
        // Board tiles and gun views place every gun in the same 2:1 box.
        EXPECT_EQ(tags.front().attributes["viewBox"], "0 0 512 256") << sprite;
    }
}

TEST(ArtAssetsTest, TheCheckFindsWhatTheRasteriserCannotDraw) {
    const std::string head =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)~";
    // Two colour stops shared by the gradient cases, so those cases differ only in coordinates,
    // units and order.
    const std::string stops =
        R"~(<stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#FFFFFF"/>)~";
    struct Case {
        const char* what;
        std::string svg;
        std::string fault;  // a part of the expected fault; empty when the sprite is fine
    };
    const std::vector<Case> cases = {
        {"plain shapes and a gradient in percent",
         head + R"~(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)~" + stops +
             R"~(</linearGradient></defs><rect x="0" y="0" width="10" height="10" fill="url(#g)"/></svg>)~",
         ""},
        {"a gradient in user space may use plain numbers",
         head + R"~(<defs><radialGradient id="r" gradientUnits="userSpaceOnUse" cx="5" cy="5" r="5">)~" +
             stops + R"~(</radialGradient></defs><circle cx="5" cy="5" r="5" fill="url(#r)"/></svg>)~",
         ""},
        {"text", head + R"~(<text x="1" y="1">9</text></svg>)~", "unsupported <text>"},
        {"a blur",
         head + R"~(<defs><filter id="f"/></defs><rect width="1" height="1" filter="url(#f)"/></svg>)~",
         "unsupported <filter>"},
        {"a css class", head + R"~(<rect class="a" width="1" height="1"/></svg>)~",
         "unsupported attribute class"},
        {"no viewBox", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)~",
         "viewBox"},
        {"a size that disagrees with the viewBox",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 10 10"></svg>)~",
         "width differs"},
        {"a gradient in fractions of the box",
         head + R"~(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)~" + stops +
             R"~(</linearGradient></defs><rect width="10" height="10" fill="url(#g)"/></svg>)~",
         "not a percentage"},
        {"a gradient used before it is defined",
         head + R"~(<rect width="10" height="10" fill="url(#g)"/><defs><linearGradient id="g">)~" + stops +
             R"~(</linearGradient></defs></svg>)~",
         "used before"},
        {"an unclosed group", head + R"~(<g><rect width="1" height="1"/></svg>)~", "does not close <g>"},
        {"a comment", head + R"~(<!-- a > b --></svg>)~", "comment"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = SvgFaults(c.svg);
        // A good sprite must give no fault at all, which guards against a check that is too
        // strict.
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        bool found = false;
        // One matching fault is enough and others may come with it: the blur case yields both the
        // <filter> element and the filter attribute.
        for (const std::string& fault : faults) found = found || fault.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": expected a fault with '" << c.fault << "'";
    }
}

}  // namespace
}  // namespace armory
