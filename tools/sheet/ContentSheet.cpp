// Pictures of the battle content, drawn off-screen: every map from the player's first spot (with
// the first wave standing where it fights) and every first-person gun in its place, each set
// tiled into one sheet.
//
//     armory_sheet OUTPUT_DIR     writes maps.png and guns.png there, and a picture of each

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameCapture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Screen.h"
#include "game/battle/GunHoldPose.h"

namespace {

// Size in pixels of one picture and of one sheet cell. The screen is set to it, and Sheet and
// Paste lay out their grid by it, so a shot fills its cell exactly.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kGunCount = 40;

const std::vector<std::string> kMaps = {"Maps/Map001", "Maps/Map002", "Maps/Map003", "Maps/Map004",
                                        "Maps/Map005", "MapBase",     "MapShip"};

// Ends the process with status 2, while a wrong argument count returns 1 from main. std::exit does
// not unwind the stack, so a live Engine in main is not destructed on this path; pictures already
// written stay on disk.
[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(2);
}

// A name that starts with "Maps/" is taken from the resources as a template; the others, MapBase
// and MapShip, are loaded as scene files.
engine::SceneObject& PlaceMap(const std::string& map) {
    if (map.rfind("Maps/", 0) == 0) return engine::Instantiate(*engine::Resources::RequireTemplate(map));
    auto scene = engine::SceneFiles::Load(map);
    if (!scene) Fail(scene.Error());
    return engine::Instantiate(scene.Value());
}

// Pads to two digits, so 7 gives "Gun_07". The same string picks the resource folder, the hold
// pose and the output file name.
std::string GunModel(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Gun_%02d", n);
    return name;
}

// The gun of that model under the player's weapon holder, at the battle's pose for it.
engine::SceneObject& HoldGun(engine::SceneObject& player, int n) {
    engine::SceneObject* weapon = player.FindChild("Cameras/NormalCamera/Weapon");
    if (!weapon) Fail("Prefabs/Battle/Player: no Cameras/NormalCamera/Weapon");
    const std::string model = GunModel(n);
    // The gun becomes a child of the weapon node, so the pose below is local to that holder and
    // follows the player.
    engine::SceneObject& gun = engine::Instantiate(
        *engine::Resources::RequireTemplate("Guns/PlayerGun/" + model + "/Gun"), &weapon->GetNode());
    // Guns 1 to 10 ask for their pose with 1 as the second argument, 11 and up with 2.
    const int handgun = n <= 10 ? 1 : 0;
    const armory::GunHoldPose pose = armory::GunHoldPose::For(model, handgun ? 1 : 2);
    gun.GetNode().SetLocalPosition(pose.position);
    gun.GetNode().SetLocalEulerAngles(pose.eulerDegrees);
    return gun;
}

engine::SceneObject& PlacePlayer(engine::SceneObject& map) {
    engine::SceneObject& player =
        engine::Instantiate(*engine::Resources::RequireTemplate("Prefabs/Battle/Player"));
    // A map without this point leaves the player where its template puts it.
    if (const engine::SceneObject* spot = map.FindChild("MapPathPoint/1_1"))
        player.GetNode().SetPosition(spot->GetNode().Position());
    return player;
}

// The first spot's enemies where they stand and fight, turned to the player.
void PlaceFirstWave(engine::SceneObject& map) {
    for (int path = 11; path <= 16; ++path) {
        const engine::SceneObject* point = nullptr;
        // Points count up from 1 and the last one found wins: with 12_1, 12_2 and 12_3 present,
        // the enemy stands at 12_3. A gap in the numbers ends the search.
        for (int n = 1;; ++n) {
            const auto* next =
                map.FindChild("MapPathPoint/" + std::to_string(path) + "_" + std::to_string(n));
            if (!next) break;
            point = next;
        }
        // A path without a point 1 gets no enemy.
        if (!point) continue;
        const std::string body = path % 2 ? "Prefabs/Battle/Enemy1" : "Prefabs/Battle/Enemy2";
        engine::SceneObject& enemy = engine::Instantiate(*engine::Resources::RequireTemplate(body));
        enemy.GetNode().SetPosition(point->GetNode().Position());
        // The target has the point's own height, so the enemy turns about the vertical axis
        // without tilting.
        enemy.GetNode().LookAt(engine::Vector3(0.0f, point->GetNode().Position().y, 0.0f));
    }
}

// Cells fill left to right, then down: index 5 in 4 columns is column 1, row 1, so its corner is
// at x 270, y 480. A larger picture is cut at the cell edge, and a smaller one leaves the rest of
// the cell as it was.
void Paste(engine::Picture& sheet, const engine::Picture& picture, int index, int columns) {
    const int x0 = (index % columns) * kWidth;
    const int y0 = (index / columns) * kHeight;
    for (int y = 0; y < picture.height && y < kHeight; ++y)
        for (int x = 0; x < picture.width && x < kWidth; ++x) {
            const std::uint8_t* from = picture.At(x, y);
            // Rows are packed with four bytes per pixel and no padding.
            std::uint8_t* to =
                sheet.pixels.data() + (static_cast<std::size_t>(y0 + y) * sheet.width + x0 + x) * 4;
            std::copy(from, from + 4, to);
        }
}

engine::Picture Sheet(int count, int columns) {
    engine::Picture sheet;
    sheet.width = columns * kWidth;
    // Rounds up to whole rows: 7 pictures in 4 columns give (7 + 3) / 4 = 2 rows. The unused
    // eighth cell keeps its zero bytes.
    sheet.height = ((count + columns - 1) / columns) * kHeight;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    return sheet;
}

engine::Picture Capture() {
    auto picture = armory::FrameCapture::Draw();
    if (!picture) Fail("no off-screen GL on this machine");
    return *picture;
}

void Write(const engine::Picture& sheet, const std::filesystem::path& file) {
    if (!engine::PngFile::Write(sheet, file)) Fail("cannot write " + file.string());
    std::printf("%s\n", file.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: armory_sheet OUTPUT_DIR\n");
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::Screen::SetSize(kWidth, kHeight);

    engine::Picture maps = Sheet(static_cast<int>(kMaps.size()), 4);
    for (std::size_t i = 0; i < kMaps.size(); ++i) {
        // Each map gets its own Engine, destroyed at the end of the pass before the next is built.
        engine::Engine engine;
        engine::SceneObject& map = PlaceMap(kMaps[i]);
        PlaceFirstWave(map);
        HoldGun(PlacePlayer(map), 1);
        for (int frame = 0; frame < 3; ++frame) engine.StepFixed();
        const engine::Picture picture = Capture();
        Paste(maps, picture, static_cast<int>(i), 4);
        // filename() drops the folder, so "Maps/Map001" is written as Map001.png straight into the
        // output directory.
        Write(picture, out / (std::filesystem::path(kMaps[i]).filename().string() + ".png"));
    }
    Write(maps, out / "maps.png");

    engine::Picture guns = Sheet(kGunCount, 10);
    {
        // One engine, map and player serve all the guns; only the gun in the holder changes.
        engine::Engine engine;
        engine::SceneObject& map = PlaceMap(kMaps[0]);
        engine::SceneObject& player = PlacePlayer(map);
        for (int n = 1; n <= kGunCount; ++n) {
            engine::SceneObject& gun = HoldGun(player, n);
            for (int frame = 0; frame < 2; ++frame) engine.StepFixed();
            const engine::Picture picture = Capture();
            // Guns count from 1 but cells from 0, so gun 11 opens the second row.
            Paste(guns, picture, n - 1, 10);
            Write(picture, out / (GunModel(n) + ".png"));
            engine::SceneObject::Destroy(&gun);
            // Steps once after the destroy, before the next gun goes into the same holder.
            engine.StepFixed();
        }
    }
    Write(guns, out / "guns.png");

    // Every look, close up, in the pose the animator holds after the given number of frames.
    const std::vector<std::string> looks = {"1001", "1002", "1003", "1004", "1005", "1006", "1007"};
    // An empty name leaves the animator undriven; the number is how many fixed steps run before
    // the shot.
    const std::vector<std::pair<std::string, int>> poses = {
        {"", 30}, {"Move", 40}, {"Squat", 40}, {"Death", 70}};
    // The column count matches the number of looks, and poses are the outer loop below, so each
    // row shows one pose across all looks. Adding a look means changing the 7 here and in Paste.
    engine::Picture bodies = Sheet(static_cast<int>(looks.size() * poses.size()), 7);
    int index = 0;
    for (const auto& [state, frames] : poses)
        for (const std::string& look : looks) {
            engine::Engine engine;
            engine::SceneObject& map = PlaceMap(kMaps[0]);
            PlacePlayer(map);
            engine::SceneObject& enemy =
                engine::Instantiate(*engine::Resources::RequireTemplate("Prefabs/Battle/Enemy_" + look));
            enemy.GetNode().SetPosition({0.0f, 0.0f, 3.6f});
            enemy.GetNode().SetEulerAngles({0.0f, 160.0f, 0.0f});
            engine.StepFixed();
            if (auto* animator = enemy.GetComponent<engine::Animator>(); animator && !state.empty()) {
                if (state == "Squat") {
                    // Squat is a bool that stays set, while the other states are fired as
                    // triggers. The body is also lowered by 0.25 for it.
                    animator->SetBool("Squat", true);
                    enemy.GetNode().SetPosition({0.0f, -0.25f, 3.6f});
                } else {
                    animator->SetTrigger(state);
                }
                if (state == "Move") animator->SetFloat("SpeedY", 1.0f);
            }
            for (int frame = 0; frame < frames; ++frame) engine.StepFixed();
            // These shots go only into the sheet, with no picture file for each.
            Paste(bodies, Capture(), index++, 7);
        }
    Write(bodies, out / "bodies.png");
    return 0;
}
