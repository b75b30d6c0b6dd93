/*
 * Turns a command line into one authoring command, runs it and maps the outcome to an exit code.
 * RunAuthor parses the arguments and calls the function of the subcommand that was given. The
 * commands that make files collect them in a `StagedFiles` first and hand that to Commit at the
 * end, so a problem found while generating leaves the disk untouched. Such problems are rethrown
 * as `Refusal`, which RunAuthor prints to `err` and answers with 1. The build command differs:
 * BuildContent is called directly, without Commit.
 */
#include "common/authoring/commands.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "common/authoring/bitmap_tools.h"
#include "common/authoring/build/content_build.h"
#include "common/authoring/content_server_files.h"
#include "common/authoring/scaffold_generator.h"
#include "common/authoring/staged_files.h"
#include "common/authoring/table_check.h"
#include "common/authoring/table_generator.h"
#include "common/authoring/workbook.h"
#include "engine/base/data_node.h"

namespace velmora::authoring {

namespace {

namespace fs = std::filesystem;

// Ends a command with exit code 1 and nothing written.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The "wrote" lines are printed only after the whole commit has returned, so a failed one reports
// no file as written. Its error goes on as a `Refusal` with the path and the system's message.
void Commit(StagedFiles& files, std::ostream& out) {
    try {
        files.Commit();
    } catch (const fs::filesystem_error& error) {
        throw Refusal(fmt::format("{}: {}", error.path1().string(), error.code().message()));
    }
    for (const auto& [path, contents] : files.Files()) out << "wrote " << path.string() << "\n";
}

// The file's stem names everything: items.xlsx gives items.h, items.h.meta and items.asset. All
// warnings and errors of the check are printed before the command stops, so one run shows every
// problem the check found.
void Table(const fs::path& file, const fs::path& outDir, const std::string& members, std::ostream& out,
           std::ostream& err) {
    const Workbook workbook = ReadWorkbook(file);
    const std::string name = file.stem().string();
    const TableCheck check = CheckTableWorkbook(workbook, name);
    for (const std::string& warning : check.warnings) err << "warning: " << warning << "\n";
    for (const std::string& error : check.errors) err << "error: " << error << "\n";
    if (!check.errors.empty()) throw Refusal(fmt::format("{}: nothing written", file.string()));

    StagedFiles files;
    try {
        // The header is made from the first sheet and the number of sheets, while the asset below
        // takes the data of all sheets.
        files.Add(outDir / (name + ".h"),
                  JoinLines(Commonfun::WriteCSScript(workbook.sheets[0], name,
                                                     static_cast<int>(workbook.sheets.size()), members)));
        files.Add(outDir / (name + ".h.meta"), JoinLines(Commonfun::WriteCSScriptMeta(name)));
        Commonfun::Lines asset = Commonfun::WriteScriptableObject(name);
        const Commonfun::Lines body = Commonfun::ResloveDataMul(workbook.sheets);
        asset.insert(asset.end(), body.begin(), body.end());
        files.Add(outDir / (name + ".asset"), JoinLines(asset));
    } catch (const std::logic_error& error) {
        throw Refusal(fmt::format("{}: {}", file.string(), error.what()));
    }
    Commit(files, out);
}

// Reads the first sheet only. WriteLocalData's messages name just row and column, so file and
// sheet are put in front here: store.xlsx: sheet "Main", row 3, column C: "abc" is not a 32-bit
// integer.
void LocalData(const fs::path& file, const fs::path& outDir, std::ostream& out) {
    const Workbook workbook = ReadWorkbook(file);
    StagedFiles files;
    try {
        files.Add(outDir / "local_data_properties.h",
                  JoinLines(Commonfun::WriteLocalData(workbook.sheets.at(0))));
    } catch (const std::logic_error& error) {
        throw Refusal(
            fmt::format("{}: sheet \"{}\", {}", file.string(), workbook.sheetNames.at(0), error.what()));
    }
    Commit(files, out);
}

// Joins one header from the opening of a class, two methods for each group, and a closing with the
// table of loaders. `calls` gathers one entry a group on the way and gives that table its order,
// which is that of the command line.
void Loader(const std::vector<std::string>& groups, const fs::path& root, const fs::path& outDir,
            std::ostream& out) {
    Commonfun::Lines lines = Commonfun::WirthLoadAddressables1();
    std::vector<std::string> calls;
    std::set<std::string> seen;
    for (const std::string& group : groups) {
        // The first equals sign splits the text, so a path may hold further ones.
        const size_t equals = group.find('=');
        if (equals == std::string::npos) throw Refusal(fmt::format("\"{}\" is not CLASS=PATH", group));
        // A relative path counts from the current folder, not from `root`. Both are made absolute
        // and normalized as text, so "." and ".." are folded before the comparison. With root
        // /work, /work/Res/UI/Shop leaves Res/UI/Shop.
        const fs::path path = fs::absolute(group.substr(equals + 1)).lexically_normal();
        const fs::path below = path.lexically_relative(fs::absolute(root).lexically_normal());
        // The result is empty when no relative path exists, and starts with ".." when the path
        // lies outside. The root itself gives ".", which passes here and is then refused by
        // IndexGroupName for naming no folder.
        if (below.empty() || *below.begin() == "..") {
            throw Refusal(fmt::format("\"{}\" is not inside {}", path.string(), root.string()));
        }
        try {
            const Commonfun::Lines methods =
                Commonfun::WirthLoadAddressables2(group.substr(0, equals), below.generic_string(), calls);
            // WirthLoadAddressables2 has just appended its entry, so the last one is this group's.
            // The generated name is compared rather than the path, since different paths can join
            // to one name: Res/UI/Shop and Res/UIShop both give UIShop, and the class would get
            // the same methods twice.
            if (!seen.insert(calls.back()).second)
                throw std::invalid_argument("the group " + calls.back() + " is given twice");
            lines.insert(lines.end(), methods.begin(), methods.end());
        } catch (const std::invalid_argument& error) {
            throw Refusal(fmt::format("\"{}\": {}", group, error.what()));
        }
    }
    const Commonfun::Lines end = Commonfun::WriteLoadAddressablesEnd(calls);
    lines.insert(lines.end(), end.begin(), end.end());
    StagedFiles files;
    files.Add(outDir / "load_addressables.h", JoinLines(lines));
    Commit(files, out);
}

// The header is always made, each source only when its part is asked for: ShopPanel gives
// shop_panel.h, shop_panel_event.cpp and so on. The same `parts` steers the header's declarations
// and the choice of sources, which keeps the two matched.
void Panel(const std::string& name, const std::vector<std::string>& partNames, bool create,
           const fs::path& outDir, std::ostream& out) {
    Commonfun::PanelParts parts{false, false, false, false};
    for (const std::string& part : partNames) {
        if (part == "main")
            parts.main = true;
        else if (part == "event")
            parts.event = true;
        else if (part == "button")
            parts.button = true;
        else if (part == "removal")
            parts.removal = true;
        else
            throw Refusal(fmt::format("\"{}\" is none of main, event, button, removal", part));
    }
    StagedFiles files;
    try {
        const std::string stem = SnakeCase(name);
        // WritePanelHeader checks the name and throws before Add is reached, so no path made from
        // an invalid name is staged.
        files.Add(outDir / (stem + ".h"), JoinLines(Commonfun::WritePanelHeader(name, parts)));
        if (parts.main)
            files.Add(outDir / (stem + ".cpp"), JoinLines(Commonfun::WriteDemoCSScriptMain(name)));
        if (parts.event)
            files.Add(outDir / (stem + "_event.cpp"), JoinLines(Commonfun::WriteDemoCSScriptEvent(name)));
        if (parts.button)
            files.Add(outDir / (stem + "_button.cpp"), JoinLines(Commonfun::WriteDemoCSScriptBtn(name)));
        if (parts.removal)
            files.Add(outDir / (stem + "_removal.cpp"), JoinLines(Commonfun::WriteDeleteInstance(name)));
        if (create) files.Add(outDir / (stem + "_create.h"), JoinLines(Commonfun::CreateScript1(name)));
    } catch (const std::invalid_argument& error) {
        throw Refusal(error.what());
    }
    // A scaffold is completed by hand, so an existing one is never written over.
    for (const auto& [path, contents] : files.Files()) {
        // Tested for the whole set before Commit, so one existing file holds back all the others
        // too.
        if (fs::exists(path)) throw Refusal(fmt::format("{} exists already; nothing written", path.string()));
    }
    Commit(files, out);
}

// Goes by the extension alone, in either letter case; the contents are not looked at.
bool IsImage(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".bmp" ||
           extension == ".tga" || extension == ".gif";
}

// Lists the regular files of subfolders too. Directory iteration has no fixed order, so the sort
// keeps reports and outputs in the same order on each run.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw Refusal(fmt::format("{} is not a folder", folder.string()));
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

Commonfun::ImageSet LoadImages(const std::vector<fs::path>& files) {
    OrderedMap<std::string, std::string> paths;
    for (const fs::path& file : files) {
        if (IsImage(file)) paths[file.string()] = "";
    }
    return Commonfun::LoadBitmap(paths);
}

void ImagesList(const fs::path& folder, std::ostream& out) {
    const Commonfun::ImageSet images = LoadImages(FilesBelow(folder));
    // This set uses the same keys as `images`, so a lookup by file is enough to mark one: 130x64
    // is marked, since 130 divided by 4 leaves 2.
    const Commonfun::ImageSet odd = Commonfun::PassSizefrom4(images);
    for (const auto& [path, set] : Commonfun::classifyBitmap(images)) {
        out << path << "\n";
        for (const auto& [file, bitmap] : set) {
            const Commonfun::VisibleRect rect = Commonfun::GetRect(bitmap);
            out << fmt::format("  {}  {}x{}  visible {},{} {}x{}{}\n", fs::path(file).filename().string(),
                               bitmap.width, bitmap.height, rect.x, rect.y, rect.width, rect.height,
                               odd.contains(file) ? "  (a side is not a multiple of 4)" : "");
        }
    }
}

// With `common` the whole set goes through the padding; without it only images with a side not
// divisible by 4 do, and the rest get no copy.
void ImagesPad(const fs::path& folder, const fs::path& outDir, bool common, std::ostream& out) {
    const std::vector<fs::path> originals = FilesBelow(folder);
    const Commonfun::ImageSet images = LoadImages(originals);
    Commonfun::ImageSet padded;
    if (common) {
        padded = Commonfun::ModifyPicSizeByDic(images);
        for (const auto& [path, bitmap] : padded) {
            if (bitmap.width == 0 || bitmap.height == 0)
                throw Refusal(fmt::format("{}: no image has a visible pixel", folder.string()));
        }
    } else {
        padded = Commonfun::ModifyPicSize4ByDic(Commonfun::PassSizefrom4(images));
    }
    // Holds the sources and every target accepted so far, so a single insert catches both a target
    // that is a source and two targets that coincide: a.jpg and a.png in one folder would both
    // become a.png.
    std::set<fs::path> taken;
    // All files found count as sources, not just the images. weakly_canonical also takes paths
    // whose end does not exist yet, as a target's may not.
    for (const fs::path& original : originals) taken.insert(fs::weakly_canonical(original));
    StagedFiles files;
    for (const auto& [path, bitmap] : padded) {
        // Keeps the subfolders: with folder art and output padded, art/ui/a.jpg goes to
        // padded/ui/a.png. The extension changes because the copy is encoded as PNG whatever the
        // source was.
        fs::path target = outDir / fs::path(path).lexically_relative(folder);
        target.replace_extension(".png");
        if (!taken.insert(fs::weakly_canonical(target)).second) {
            throw Refusal(fmt::format("{} would be written over a source or another output; nothing written",
                                      target.string()));
        }
        files.Add(target, EncodePng(bitmap));
    }
    Commit(files, out);
    if (padded.empty()) out << "nothing to pad\n";
}

}  // namespace

// Several commands bind their options to the same variables, such as `file` and `outDir`. This
// works because exactly one subcommand is accepted in a call.
int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Velmora's authoring tools: sheet tables, save-store accessors, the index loader, panel "
        "scaffolds and image padding."};
    app.name("velmora-author");
    app.require_subcommand(1);
    std::string file;
    std::string outDir;
    std::string members;
    std::string root = ".";
    std::string name;
    std::string folder;
    std::vector<std::string> groups;
    // This default stands only when --parts is absent; CLI11 replaces the list with the given
    // values rather than adding to it.
    std::vector<std::string> parts = {"main", "event", "button", "removal"};
    bool create = false;
    bool common = false;

    CLI::App* table = app.add_subcommand(
        "table", "A workbook (.xlsx or .tsv) to a table's header, settings file and data asset.");
    table->add_option("FILE", file, "The workbook; its stem names the table.")->required();
    table->add_option("--out", outDir, "Folder of the outputs.")->required();
    table->add_option("--members", members, "Header declaring NAMEInfoMembers, the rows' hand-written part.");

    CLI::App* localData = app.add_subcommand("localdata", "The save-store sheet to its accessors.");
    localData->add_option("FILE", file, "Rows of name, type, default and comment.")->required();
    localData->add_option("--out", outDir, "Folder of the output.")->required();

    CLI::App* loader = app.add_subcommand("loader", "Index groups to the loader that preloads them.");
    loader->add_option("GROUP", groups, "CLASS=PATH: container class and the group's folder or atlas file.")
        ->required();
    loader->add_option("--root", root, "The folder whose path is taken off each PATH (default: this one).");
    loader->add_option("--out", outDir, "Folder of the output.")->required();

    CLI::App* panel = app.add_subcommand("panel", "A new panel's first sources.");
    panel->add_option("NAME", name, "The panel class, named like its template.")->required();
    panel->add_option("--out", outDir, "Folder of the outputs.")->required();
    panel->add_option("--parts", parts, "Parts to write, of main, event, button, removal (default: all).")
        ->delimiter(',');
    panel->add_flag("--create", create, "Also a component that creates the panel under itself.");

    CLI::App* images =
        app.add_subcommand("images", "Finds and pads images whose sides are not multiples of 4.");
    // Without this, a bare "images" would parse and then run nothing, as neither list nor pad
    // would be set.
    images->require_subcommand(1);
    CLI::App* list =
        images->add_subcommand("list", "Sizes and visible areas of a folder's images, by folder.");
    list->add_option("FOLDER", folder, "Searched with its subfolders.")->required();
    CLI::App* pad = images->add_subcommand("pad", "Padded copies, centred on transparency, as PNG.");
    pad->add_option("FOLDER", folder, "Searched with its subfolders.")->required();
    pad->add_option("--out", outDir, "Folder of the copies, which keep their paths below FOLDER.")
        ->required();
    pad->add_flag("--common", common, "Bring all to one size that holds every visible area.");

    std::string assets;
    std::string generated;
    int jobs = 0;
    CLI::App* build =
        app.add_subcommand("build", "The asset tree to the game's content and generated sources.");
    build->add_option("--assets", assets, "The asset tree.")->required();
    build->add_option("--out", outDir, "The content folder (catalogue, index groups, payloads, bundles).")
        ->required();
    build->add_option("--generated", generated, "Folder of the generated headers.")->required();
    build->add_option("--jobs", jobs, "Threads to use (default: one a core).")->check(CLI::NonNegativeNumber);

    std::string bundles;
    std::string buildTime;
    CLI::App* server = app.add_subcommand(
        "content-server", "The built bundles to the files of a content server, for any static web server.");
    server->add_option("--bundles", bundles, "The built bundles (the content folder's bundles/).")
        ->required();
    server->add_option("--out", outDir, "The folder to serve.")->required();
    server->add_option("--time", buildTime, "The bundle set's build time (default: now).");

    // CLI11's parse for a vector takes the arguments from its back, so they are handed over in
    // reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError: CLI11 prints the help to `out` and
        // gives 0, while a usage error goes to `err` with CLI11's own code.
        return app.exit(error, out, err);
    }
    try {
        if (table->parsed()) Table(file, outDir, members, out, err);
        if (localData->parsed()) LocalData(file, outDir, out);
        if (loader->parsed()) Loader(groups, root, outDir, out);
        if (panel->parsed()) Panel(name, parts, create, outDir, out);
        if (list->parsed()) ImagesList(folder, out);
        if (pad->parsed()) ImagesPad(folder, outDir, common, out);
        if (build->parsed()) BuildContent({assets, outDir, generated, jobs}, out);
        if (server->parsed()) {
            StagedFiles files =
                ContentServerFiles(bundles, outDir, buildTime.empty() ? BuildTimeNow() : buildTime);
            Commit(files, out);
        }
    } catch (const Refusal& refusal) {
        err << "error: " << refusal.what() << "\n";
        return 1;
    } catch (const ContentError& error) {
        err << "error: " << error.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& error) {
        err << "error: " << error.path1().string() << ": " << error.code().message() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace velmora::authoring
