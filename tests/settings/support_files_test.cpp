// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "settings/support_files.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace kd2::test {
namespace {

// Sets or clears an environment variable for the test's length, restoring it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SupportFiles, FolderComesFromTheEnvironmentInOrder) {
    const struct {
        const char* kodravaHome;
        const char* xdgConfigHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/k", "/x", "/h", "/k"},
        {nullptr, "/x", "/h", "/x/kodrava2"},
        {"", "/x", "/h", "/x/kodrava2"},
        {nullptr, nullptr, "/h", "/h/.config/kodrava2"},
        {nullptr, "", "/h", "/h/.config/kodrava2"},
        {nullptr, "relative", "/h", "/h/.config/kodrava2"},
        {"", "", "/h", "/h/.config/kodrava2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv k("KODRAVA_HOME", c.kodravaHome), x("XDG_CONFIG_HOME", c.xdgConfigHome), h("HOME", c.home);
        SupportFiles files = SupportFiles::fromEnvironment();
        EXPECT_EQ(files.directory, c.expected);
        EXPECT_EQ(files.templatePath(), c.expected + "/kd2.for");
        EXPECT_EQ(files.settingsPath(), c.expected + "/kd2.sys");
    }
}

// With no variable to say where, the folder would lie just below the root: refused, and the message
// says what to set.
TEST(SupportFiles, WithoutAnyOfTheThreeVariablesThereIsNoFolder) {
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv k("KODRAVA_HOME", empty), x("XDG_CONFIG_HOME", empty), h("HOME", empty);
        try {
            SupportFiles files = SupportFiles::fromEnvironment();
            ADD_FAILURE() << "got the folder " << files.directory;
        } catch (const PlatformError& e) {
            EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr("KODRAVA_HOME"),
                                                   ::testing::HasSubstr("XDG_CONFIG_HOME"),
                                                   ::testing::HasSubstr("HOME")));
        }
    }
}

// A relative folder is made absolute at once: it stays the one the tool started with, wherever the
// process stands later.
TEST(SupportFiles, RelativeFoldersAreTakenFromTheStartDirectory) {
    TempDir start, elsewhere;
    std::filesystem::current_path(start.path());
    const struct {
        const char* kodravaHome;
        const char* home;
        std::string expected;
    } cases[] = {{"kd", "/h", start.file("kd")}, {nullptr, "user", start.file("user/.config/kodrava2")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv k("KODRAVA_HOME", c.kodravaHome), x("XDG_CONFIG_HOME", nullptr), h("HOME", c.home);
        SupportFiles files = SupportFiles::fromEnvironment();
        EXPECT_EQ(files.directory, c.expected);
        installSupportFiles(files);
        std::filesystem::current_path(elsewhere.path());
        EXPECT_TRUE(regularFileExists(files.templatePath()));
        EXPECT_TRUE(regularFileExists(files.settingsPath()));
        std::filesystem::current_path(start.path());
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

TEST(SupportFiles, InstallCreatesTheFolderAndBothFiles) {
    TempDir root;
    SupportFiles files{root.file("a/b/kodrava2")};
    installSupportFiles(files);

    // Every line one blank and CR LF, enough lines for a register of 10 000 pairs (2n + 3).
    std::string lineTemplate = readFile(files.templatePath());
    ASSERT_EQ(lineTemplate.size(), 20003u * 3);
    for (std::size_t i = 0; i < lineTemplate.size(); i += 3)
        ASSERT_EQ(lineTemplate.substr(i, 3), " \r\n") << i;

    std::string settings = readFile(files.settingsPath());
    EXPECT_EQ(settings.substr(settings.find("False")),
              "False\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\n");
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = settings.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 15u);
}

TEST(SupportFiles, InstallNeverTouchesAFileThatExists) {
    TempDir home;
    writeFile(home.file("kd2.sys"), "mine\r\n");
    writeFile(home.file("kd2.for"), " \r\n \r\n");
    installSupportFiles({home.path()});
    EXPECT_EQ(readFile(home.file("kd2.sys")), "mine\r\n");
    EXPECT_EQ(readFile(home.file("kd2.for")), " \r\n \r\n");

    std::remove(home.file("kd2.for").c_str());
    installSupportFiles({home.path()});
    EXPECT_EQ(readFile(home.file("kd2.sys")), "mine\r\n");
    EXPECT_EQ(readFile(home.file("kd2.for")), installedTemplateText());
}

// Where the folder, or one on the way to it, is something else, nothing can be read or made there:
// said with the place that is in the way. A place with nothing there yet is fine: it can be made.
TEST(SupportFiles, APlaceThatIsNoFolderIsNamed) {
    TempDir root;
    root.touch("file");
    root.mkdir("folder");
    std::filesystem::create_symlink(root.file("nowhere"), root.file("dangling"));
    std::filesystem::create_directory_symlink(root.file("folder"), root.file("to-folder"));
    const struct {
        const char* support;
        const char* inTheWay; // nullptr: no refusal
    } cases[] = {
        {"file", "file"},           {"file/kodrava2", "file"},    {"file/a/b", "file"},
        {"dangling", "dangling"},   {"folder", nullptr},          {"folder/new/kodrava2", nullptr},
        {"to-folder/new", nullptr}, {"absent/kodrava2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.support);
        SupportFiles files{root.file(c.support)};
        auto refusal = files.notAFolder();
        if (!c.inTheWay) {
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, "The support files cannot be kept in " + files.directory + ": " +
                                root.file(c.inTheWay) + " is not a folder. Move " + root.file(c.inTheWay) +
                                " aside or remove it, then make the support files with: kodrava2 "
                                "install-support-files");
        try {
            installSupportFiles(files);
            ADD_FAILURE() << "installed into " << files.directory;
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.what(), *refusal);
        }
    }
    EXPECT_EQ(root.names(), (std::vector<std::string>{"dangling", "file", "folder", "to-folder"}));
}

// The folder is made whole beside its place and renamed there: nothing else is left in its parent.
TEST(SupportFiles, AnInstalledFolderLeavesNothingBesideIt) {
    TempDir root;
    SupportFiles files{root.file("kodrava2/")};
    EXPECT_TRUE(createSupportFolder(files, "template", "settings"));
    EXPECT_EQ(root.names(), std::vector<std::string>{"kodrava2"});
    EXPECT_EQ(readFile(files.templatePath()), "template");
    EXPECT_EQ(readFile(files.settingsPath()), "settings");
    // Made already: left as it is.
    EXPECT_FALSE(createSupportFolder(files, "other", "other"));
    EXPECT_EQ(readFile(files.templatePath()), "template");
    EXPECT_EQ(root.names(), std::vector<std::string>{"kodrava2"});
}

} // namespace
} // namespace kd2::test
