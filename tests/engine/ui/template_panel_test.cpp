/*
 * Builds a whole shop panel from a text template and checks it from loading to pixels. The fixture
 * first registers the panel's component type and a sprite lookup, since instantiating the template
 * needs both. A frame then lays the tree out, a click at the buy button's centre must reach the
 * panel's handler, and the resulting quads are painted into a bitmap by a small software
 * rasterizer so that colours and clipping can be read back. A second test checks that a bad sprite
 * name stops the build with an error that points to its line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdlib>

#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"
#include "tests/engine/ui/ui_fixture.h"

namespace velmora {
namespace {

class ShopPanel : public Component {
public:
    int bought = 0;
    Ref<Slider> volume;
    static void Describe(TypeBuilder<ShopPanel>& type) {
        // These strings are the names the template uses: the field is filled from a path to the
        // slider's object, and the button's onClick entry names the handler. Renaming one here
        // breaks the template below.
        type.Field("volume", &ShopPanel::volume).Handler("Buy", &ShopPanel::Buy);
    }
    void Buy() { ++bought; }
};

// Sizes are in reference units, of which two make a pixel on the 540 x 960 screen. The panel is
// 100 units smaller than the canvas each way, so its top lies at 1920 - 50 = 1870. The list is 300
// high while its two rows need 410, so part of the second row hangs below it and has to be
// clipped.
constexpr std::string_view kPanel = R"(
components:
  - type: Canvas
    sortingOrder: 2
  - type: CanvasScaler
    referenceResolution: [1080, 1920]
  - type: ShopPanel
    volume: Panel/Volume
children:
  - name: Panel
    components:
      - type: RectLayout
        anchorMin: [0, 0]
        anchorMax: [1, 1]
        sizeDelta: [-100, -100]
      - type: Image
        sprite: frame
        imageType: 1
        color: "#2b3a55ff"
      - type: ColumnLayout
        padding: {top: 40, left: 40, right: 40}
        spacing: 20
        childAlignment: 1
        controlChildSize: true
    children:
      - name: Title
        components:
          - type: RectLayout
          - type: Label
            text: Shop
            fontSize: 60
            alignment: 4
            outlineWidth: 2
            bold: true
      - name: Buy
        components:
          - type: RectLayout
          - type: Image
            sprite: button
            color: "#e0a030ff"
          - type: Button
            pressedScale: 0.95
            onClick:
              - {target: "", handler: Buy}
      - name: Volume
        components:
          - type: RectLayout
            sizeDelta: [600, 40]
          - type: Image
            color: "#101010ff"
          - type: Slider
            value: 0.5
            fill: Panel/Volume/Fill
        children:
          - name: Fill
            components:
              - type: RectLayout
                anchorMin: [0, 0]
                anchorMax: [1, 1]
                sizeDelta: [0, 0]
              - type: Image
                imageType: 2
                color: "#40c060ff"
      - name: List
        components:
          - type: RectLayout
            sizeDelta: [0, 300]
          - type: Image
            color: "#00000080"
          - type: ScrollView
            content: Panel/List/Content
        children:
          - name: Content
            components:
              - type: RectLayout
                anchorMin: [0, 1]
                anchorMax: [1, 1]
                pivot: [0.5, 1]
                sizeDelta: [0, 0]
              - type: ColumnLayout
                spacing: 10
                controlChildSize: true
              - type: ContentFitter
            children:
              - {name: A, components: [{type: RectLayout, sizeDelta: [0, 200]}, {type: Image, color: "#c04040ff"}]}
              - {name: B, components: [{type: RectLayout, sizeDelta: [0, 200]}, {type: Image, color: "#4040c0ff"}]}
)";

// Fills each quad in its first corner's colour over the pixels whose centres it covers and that its
// clip lets through, blending by alpha.
Bitmap Rasterize(const std::vector<Quad>& quads, int width, int height) {
    Bitmap bitmap(width, height);
    // Quads are painted in list order, so a later one covers or blends over those before it.
    for (const Quad& quad : quads) {
        const auto& c = quad.corners;
        auto inside = [&](Vec2 p) {
            for (int i = 0; i < 4; ++i) {
                const Vec2 a = c[i], b = c[(i + 1) % 4];
                // The cross product is negative when the point lies to the right of the edge from
                // a to b, so the corners must run counterclockwise with y upwards. For the edge
                // (0, 0) to (10, 0), the point (5, 5) gives 50 and stays, while (5, -1) gives -10
                // and is out. Points exactly on an edge count as inside.
                if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
            }
            return true;
        };
        Vec2 low = c[0], high = c[0];
        for (const Vec2& corner : c) low = glm::min(low, corner), high = glm::max(high, corner);
        // Limits the scan to pixels the quad may touch and to the bitmap. The upper bounds are
        // exclusive, so a quad from 3.2 to 7.9 scans 3 to 7; one wholly off the bitmap gives an
        // empty range.
        const int x0 = std::max(0, static_cast<int>(low.x)),
                  x1 = std::min(width, static_cast<int>(high.x) + 1);
        const int y0 = std::max(0, static_cast<int>(low.y)),
                  y1 = std::min(height, static_cast<int>(high.y) + 1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                if (!quad.clip.Contains(p) || !inside(p)) continue;
                // The quads' y runs upwards and the bitmap's rows run down, so y = 0 lands in the
                // last row.
                uint8_t* pixel = bitmap.At(x, height - 1 - y);
                const Color color = quad.colors[0];
                const float channels[3] = {color.r, color.g, color.b};
                for (int i = 0; i < 3; ++i) {
                    // Rounds instead of cutting off, so repeated blends do not drift darker. The
                    // list's black at alpha 128 / 255 over a channel of 43 gives 21.4, stored as
                    // 21.
                    pixel[i] = static_cast<uint8_t>(
                        std::lround(pixel[i] * (1 - color.a) + channels[i] * 255 * color.a));
                }
                pixel[3] = 255;
            }
        }
    }
    return bitmap;
}

class PanelTest : public UiTest {
protected:
    PanelTest() {
        RegisterComponent<ShopPanel>("ShopPanel");
        // Stands in for real sprite files with fixed sizes. The button's height of 120 matters, as
        // the column takes it for the Buy row, which sets no size of its own. The sprite's name is
        // not set here, yet the loaded image must carry it. An unknown name returns nothing, which
        // makes the build fail.
        SetSpriteResolver([](std::string_view name) -> std::optional<Sprite> {
            if (name == "frame") return Sprite{.texture = {1}, .size = {64, 64}, .border = {16, 16, 16, 16}};
            if (name == "button") return Sprite{.texture = {2}, .size = {400, 120}};
            return std::nullopt;
        });
    }
};

TEST_F(PanelTest, ATemplateBuildsAPanelWhoseButtonCallsItsHandler) {
    world.AddTemplate("Shop", DataNode::Parse(kPanel, "Shop.yaml"));
    SceneObject& shop = world.Instantiate("Shop");
    auto& panel = *shop.GetComponent<ShopPanel>();
    EXPECT_FLOAT_EQ(panel.volume->value, 0.5f);
    EXPECT_EQ(shop.Find("Panel")->GetComponent<Image>()->sprite.name, "frame");
    // Runs a frame so that the corners read below come from a finished layout.
    Idle();

    // Half-pixel units: the panel's column starts 40 below its top at 1870, the title is 60 high.
    auto* buy = shop.Find("Panel/Buy")->GetComponent<RectLayout>();
    const auto corners = buy->WorldCorners();
    // Below the top come 40 of padding, 60 of title and 20 of spacing: 1750 units, or 875 pixels.
    // The button's bottom is 120 units lower, at 815 pixels.
    EXPECT_FLOAT_EQ(corners[2].y, (1870 - 40 - 60 - 20) / 2.0f);
    EXPECT_FLOAT_EQ(corners[0].y, (1870 - 40 - 60 - 20 - 120) / 2.0f) << "the sprite's height";
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    Press(centre);
    Release(centre);
    EXPECT_EQ(panel.bought, 1);

    auto* list = shop.Find("Panel/List/Content")->GetComponent<RectLayout>();
    // Two rows of 200 and a spacing of 10, in reference units, not pixels.
    EXPECT_FLOAT_EQ(list->Size().y, 410) << "the fitter sized the content to its rows";

    const auto quads = QuadsOf(ui->BuildQuads());
    const Bitmap shot = Rasterize(quads, 540, 960);
    // Writes the picture out for viewing only when the variable is set; the checks do not depend
    // on it.
    if (const char* path = std::getenv("VELMORA_UI_SNAPSHOT")) ReplaceFile(path, EncodePng(shot));
    auto pixel = [&](Vec2 at) {
        // Takes a point with y upwards, like the corners, and turns it into a bitmap row: 959 is
        // the last row of 960.
        const uint8_t* p = shot.At(static_cast<int>(at.x), 959 - static_cast<int>(at.y));
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(centre), (std::array<int, 3>{0xe0, 0xa0, 0x30})) << "the button over the frame";
    const Rect view = ScreenBounds(*shop.Find("Panel/List"));
    // Two pixels below the list the panel's own colour must show. The second row reaches 55 pixels
    // further down, so without the clip its blue would be here.
    EXPECT_EQ(pixel({view.Center().x, view.y - 2}), (std::array<int, 3>{0x2b, 0x3a, 0x55}))
        << "the second row is clipped below the list";
}

TEST_F(PanelTest, AnUnknownSpriteStopsTheBuildAtItsLine) {
    world.AddTemplate("Bad",
                      DataNode::Parse("components:\n  - type: Image\n    sprite: nowhere\n", "Bad.yaml"));
    try {
        world.Instantiate("Bad");
        // Reached only if no error was thrown; without it, a build that wrongly succeeds would
        // pass unnoticed.
        ADD_FAILURE() << "built with an unknown sprite";
    } catch (const ContentError& error) {
        // The sprite entry is the third line of the template text above, counted from 1, so the
        // message must hold the file name with that line as well as the name that was not found.
        EXPECT_NE(std::string(error.what()).find("Bad.yaml:3"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace velmora
