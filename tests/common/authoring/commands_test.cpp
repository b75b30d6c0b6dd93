/*
 * Runs the authoring commands in-process through RunAuthor, with string streams in place of the
 * console, and checks the exit code, the messages and the files on disk. Each test builds its
 * inputs in its own TempFolder and passes their paths as arguments, so no test depends on another.
 * Several refused runs are followed by a look at the output folder, because a refusal must leave
 * earlier outputs as they were, or create none. The damaged workbook is not built here: it is read
 * from the folder that VELMORA_AUTHORING_OUT names and has to exist there beforehand.
 */
#include "common/authoring/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// In these tests code 0 stands for success, warnings included, and refused input gives 1.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Both streams are new for each call, so a message found in err belongs to this run and not to an
// earlier one.
Outcome Author(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = authoring::RunAuthor(args, out, err);
    return {code, out.str(), err.str()};
}

// Lists folders as well as files, relative to the given folder and with forward slashes, so a
// nested file yields both "icons" and "icons/odd.png". The sort is needed because directory
// iteration has no fixed order. A folder that does not exist makes the iterator throw.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CommandsTest, EveryCommandHasHelp) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"table", "--help"},
                                               {"localdata", "--help"},
                                               {"loader", "--help"},
                                               {"panel", "--help"},
                                               {"images", "--help"},
                                               {"images", "pad", "--help"},
                                               {"build", "--help"}}) {
        const Outcome run = Author(args);
        EXPECT_EQ(run.code, 0) << args[0];
        EXPECT_NE(run.out.find("Usage"), std::string::npos) << run.out;
    }
    // Without a command, or with a command that lacks its input, the run must fail; the exact code
    // is left open.
    EXPECT_NE(Author({}).code, 0);
    EXPECT_NE(Author({"table"}).code, 0);
}

TEST(CommandsTest, ATableRunWritesAllOrNothing) {
    TempFolder folder;
    const fs::path tsv = folder / "Shop.tsv";
    const fs::path out = folder / "out";
    // Rows count from 1 and the first three are the description, name and type rows, so the two
    // data rows are 4 and 5. Both carry id 1, which is reported at row 5 as a warning only: the
    // run still exits with 0 and writes its files.
    ReplaceFile(tsv, "编号\t名字\nm_Id\tm_name\nint\tstring\n1\tone\n1\tagain\n");
    Outcome run = Author({"table", tsv.string(), "--out", out.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("warning: " + tsv.string() + ": sheet \"Sheet1\", row 5, column A (m_Id): id 1"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"Shop.asset", "Shop.h", "Shop.h.meta"}));
    const std::string header = ReadFile(out / "Shop.h");
    const std::string asset = ReadFile(out / "Shop.asset");

    // A broken workbook leaves the earlier outputs as they were.
    ReplaceFile(tsv, "编号\t名字\nm_Id\tm_name\nint\tstring\n1\n");
    // Row 4 now has one cell under two columns, so the error names column B, the first one without
    // a cell.
    run = Author({"table", tsv.string(), "--out", out.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("error: " + tsv.string() + ": sheet \"Sheet1\", row 4, column B (m_name)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(out / "Shop.h"), header);
    EXPECT_EQ(ReadFile(out / "Shop.asset"), asset);
    // The count also catches a stray temporary file left beside the three outputs.
    EXPECT_EQ(FilesIn(out).size(), 3u);

    run = Author({"table", (folder / "Missing.xlsx").string(), "--out", out.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Missing.xlsx"), std::string::npos);
    run = Author({"table", std::string(VELMORA_AUTHORING_OUT) + "/damaged.xlsx", "--out", out.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("damaged.xlsx: not a workbook"), std::string::npos) << run.err;
}

TEST(CommandsTest, SaveStoreErrorsNameTheirPlace) {
    TempFolder folder;
    const fs::path tsv = folder / "save.tsv";
    // The heading is row 1, so the bad default "lots" for an int stands in row 2, column C.
    ReplaceFile(tsv, "name\ttype\tdefault\tcomment\nGold\tint\tlots\tx\n");
    const Outcome run = Author({"localdata", tsv.string(), "--out", (folder / "out").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(tsv.string() + ": sheet \"Sheet1\", row 2, column C: \"lots\""), std::string::npos)
        << run.err;
    // The output folder itself is not created when the sheet is refused.
    EXPECT_FALSE(fs::exists(folder / "out"));
}

TEST(CommandsTest, APanelIsNeverWrittenOverAndLoaderPathsMustLieInTheRoot) {
    TempFolder folder;
    const fs::path out = folder / "ui";
    Outcome run = Author({"panel", "PanelShop", "--out", out.string(), "--parts", "main,button"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(FilesIn(out),
              (std::vector<std::string>{"panel_shop.cpp", "panel_shop.h", "panel_shop_button.cpp"}));
    ReplaceFile(out / "panel_shop.cpp", "// finished by hand");
    // The main file already exists with edited text, so the whole run is refused: the create file,
    // which did not exist yet, is not written either.
    run = Author({"panel", "PanelShop", "--out", out.string(), "--create"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(ReadFile(out / "panel_shop.cpp"), "// finished by hand");
    EXPECT_FALSE(fs::exists(out / "panel_shop_create.h"));
    EXPECT_EQ(Author({"panel", "PanelShop", "--out", out.string(), "--parts", "lid"}).code, 1);

    // The "elsewhere" folder lies beside the project root and not below it, which is what the
    // loader command refuses.
    run = Author({"loader", "--root", (folder / "project").string(), "--out", out.string(),
                  "ResourcePrefabs=" + (folder / "elsewhere/Prefabs/Panel").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("is not inside"), std::string::npos);
    run = Author({"loader", "--root", (folder / "project").string(), "--out", out.string(),
                  "ResourcePrefabs=" + (folder / "project/assets/Prefabs").string(),
                  "ResourcePrefabs=" + (folder / "project/assets/Prefabs").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("given twice"), std::string::npos);
    // The folder already holds the panel files, so the check asks for the loader file by name.
    EXPECT_FALSE(fs::exists(out / "load_addressables.h"));
}

TEST(CommandsTest, ImagesArePaddedIntoAnotherFolderOnly) {
    TempFolder folder;
    const fs::path art = folder / "art";
    fs::create_directories(art / "icons");
    Bitmap odd(30, 30);
    // Channel 3 is alpha. Setting it on one pixel makes that pixel the only visible one, hence
    // "visible 0,0 1x1" in the listing.
    odd.At(0, 0)[3] = 255;
    ReplaceFile(art / "icons" / "odd.png", EncodePng(odd));
    ReplaceFile(art / "even.png", EncodePng(Bitmap(32, 32)));
    const std::string original = ReadFile(art / "icons" / "odd.png");

    Outcome run = Author({"images", "list", art.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("odd.png  30x30  visible 0,0 1x1  (a side is not a multiple of 4)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("even.png  32x32"), std::string::npos);

    run = Author({"images", "pad", art.string(), "--out", art.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(ReadFile(art / "icons" / "odd.png"), original);
    // The same folder spelled as art/../art, which a plain comparison of the two path strings
    // would miss.
    run = Author({"images", "pad", art.string(), "--out", (art / "..").string() + "/art"});
    EXPECT_EQ(run.code, 1);

    run = Author({"images", "pad", art.string(), "--out", (folder / "padded").string()});
    EXPECT_EQ(run.code, 0) << run.err;
    // Only the image with a side that is not a multiple of 4 is written, under its own subfolder;
    // the 32x32 one is left out.
    EXPECT_EQ(FilesIn(folder / "padded"), (std::vector<std::string>{"icons", "icons/odd.png"}));
    const Bitmap padded = DecodeImage(ReadFile(folder / "padded" / "icons" / "odd.png"), "odd.png");
    // Going from 30 to 32 adds one pixel on each side, so the visible pixel moves from (0,0) to
    // (1,1).
    EXPECT_EQ(padded.width, 32);
    EXPECT_EQ(padded.At(1, 1)[3], 255);
    EXPECT_EQ(ReadFile(art / "icons" / "odd.png"), original);

    run = Author({"images", "pad", art.string(), "--out", (folder / "common").string(), "--common"});
    EXPECT_EQ(run.code, 0) << run.err;
    // With --common the even image is written too, and having no visible pixel it shrinks from 32
    // to 4 wide.
    EXPECT_EQ(DecodeImage(ReadFile(folder / "common" / "even.png"), "even.png").width, 4);
}

}  // namespace
}  // namespace velmora
