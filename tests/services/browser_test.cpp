// The system browser: which URLs are opened and which are refused, checked against a
// stand-in xdg-open on PATH that records how it was started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services/content_page.h"
#include "platform/services/doubles/recording_browser.h"
#include "platform/services/web_url.h"
#include "platform/services/xdg_browser.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;

// One entry of the opener's log: the name it was started under, the process that started it, and
// its arguments without the program name.
struct Started {
  std::string program;
  pid_t parent = 0;
  std::vector<std::string> args;
};

std::vector<Started> readLog(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<Started> entries;
  Started entry;
  size_t count = 0;
  while (in >> entry.program >> entry.parent >> count) {
    // Steps over the newline after the count, which the formatted read leaves in the stream.
    in.get();
    entry.args.clear();
    for (size_t i = 0; i < count; ++i) {
      size_t length = 0;
      in >> length;
      in.get();  // ':'
      std::string arg(length, '\0');
      in.read(arg.data(), static_cast<std::streamsize>(length));
      // Drops the newline that closes the argument, so that only the counted bytes are kept.
      in.get();
      entry.args.push_back(arg);
    }
    entries.push_back(entry);
  }
  return entries;
}

// An address and the answer expected from open(): true if it is to be opened, false if refused.
struct UrlCase {
  std::string url;
  bool opened;
};

// One table for both the real browser and the recording double, so the two are held to the same
// rules. The long case is 29 + 3000 = 3029 characters and must pass; the last one is 20 characters
// longer than kMaxWebUrlLength and must not.
std::vector<UrlCase> urlCases() {
  const std::string longPath = "https://kestrove.example.com/" + std::string(3000, 'a');
  return {
      {"http://example.com/", true},
      {"https://kestrove.example.com/walkthrough/level-1", true},
      {"HTTPS://Example.COM/Walkthrough?level=2#video", true},
      {"https://example.com/a;b;reboot", true},    // ';' is a URL character: one argument
      {"https://example.com/$(touch%20x)", true},  // no shell, so nothing is substituted
      {"https://example.com/?q='x'&r=(1)", true},
      {"https://[::1]:8080/path", true},
      {longPath, true},  // long, but within the limit
      {"file:///etc/passwd", false},
      {"smb://server/share", false},
      {"javascript:alert(1)", false},
      {"kestrove-custom://open", false},
      {"-https://example.com/", false},
      {"--help", false},
      {"https://example.com/a b", false},
      {"https://example.com/?q=\"x\"", false},
      {"https://example.com/\nrm -rf ~", false},
      {"https://example.com/\r", false},
      {"https://example.com/$(touch x)", false},  // the space refuses it
      {"https://example.com/%zz", false},
      {"https:example.com", false},
      {"https://", false},
      {"https://:80/", false},
      {"", false},
      {"https://example.com/" + std::string(kMaxWebUrlLength, 'a'), false},
  };
}

// Puts links to the fake opener in a temporary folder under the names xdg-open, sh, bash and dash.
// The opener logs the name it was called by, so a shell looked up on PATH would show up in the log
// as itself instead of running.
class XdgOpenBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"xdg-open", "sh", "bash", "dash"}) {
      fs::create_symlink(KESTROVE_FAKE_OPENER, dir_.path() / name);
    }
    // PATH is copied into a string before setenv, which may invalidate the pointer getenv
    // returned. The temporary folder then goes in front, so its links win over installed programs.
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
    ::setenv("KESTROVE_OPENER_LOG", log().c_str(), 1);
  }
  // The environment belongs to the whole test process, so it is put back for the tests that
  // follow.
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    ::unsetenv("KESTROVE_OPENER_LOG");
  }
  fs::path log() const { return dir_.path() / "started.log"; }

  // The openers run on their own; wait (without a deadline that could fail a slow
  // machine wrongly, but not forever) until `count` have written their entry.
  std::vector<Started> waitForEntries(size_t count) {
    std::vector<Started> entries;
    // Rereads the whole log up to 1000 times, 10 ms apart, so it sleeps about ten seconds at most.
    // It returns whatever is there when time runs out; callers must check the size themselves.
    for (int i = 0; i < 1000 && (entries = readLog(log())).size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return entries;
  }

  test::TempDir dir_;
  std::string oldPath_;
};

TEST_F(XdgOpenBrowserTest, OpensWebUrlsAsOneArgumentAndRefusesEverythingElse) {
  XdgOpenBrowser browser;
  std::vector<std::string> expected;
  for (const UrlCase& c : urlCases()) {
    // Captured anew for each address, so the text checked below belongs to this one call.
    testing::internal::CaptureStderr();
    const bool opened = browser.open(c.url);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(opened, c.opened) << c.url.substr(0, 80);
    if (c.opened) {
      EXPECT_EQ(said, "") << c.url.substr(0, 80);
      expected.push_back(c.url);
    } else {
      // A refusal is exactly one line on standard error. The case with a newline inside the URL
      // depends on this: printed raw, it would add a second line.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.url.substr(0, 80) << said;
    }
  }
  const std::vector<Started> started = waitForEntries(expected.size());
  ASSERT_EQ(started.size(), expected.size());
  std::vector<std::string> urls;
  for (const Started& s : started) {
    EXPECT_EQ(s.program, "xdg-open");  // never a shell
    // A helper process in between would appear here as the parent in place of the test.
    EXPECT_EQ(s.parent, ::getpid());   // started by the game itself
    // Must stop the test on failure, because the next line indexes the first argument.
    ASSERT_EQ(s.args.size(), 1u);
    urls.push_back(s.args[0]);
  }
  // The openers run side by side, so they may log in any order.
  std::sort(urls.begin(), urls.end());
  // The expected list is in table order, so it needs the same sorting before the two can be
  // compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(urls, expected);
  EXPECT_FALSE(fs::exists("x")) << "something ran the $(...) of a URL";
}

// A content folder with one page, a secret beside it and a symlink that leads out to it.
struct PageFolder {
  explicit PageFolder(const fs::path& root) : content(root / "content") {
    fs::create_directories(content / "walkthrough/level-1");
    std::ofstream(content / "walkthrough/level-1/index.html") << "<p>steps</p>";
    std::ofstream(root / "secret.html") << "outside";
    // Both links lie inside the content folder by name and lead out only once resolved: leak.html
    // straight to the secret, and up to the root, so that up/secret.html reaches the same file.
    fs::create_symlink(root / "secret.html", content / "walkthrough/leak.html");
    fs::create_symlink(root, content / "walkthrough/up");
  }
  fs::path content;
};

// Only the first path may open. The spellings with "/./" and "//" would reach that same page on
// disk, yet they are refused too.
std::vector<UrlCase> pageCases() {
  return {
      {"walkthrough/level-1/index.html", true},
      {"walkthrough/level-1/missing.html", false},
      {"walkthrough/level-1", false},         // a folder, not a page
      {"walkthrough/leak.html", false},       // a symlink that leads out
      {"walkthrough/up/secret.html", false},  // through a linked folder
      {"../secret.html", false},
      {"walkthrough/../../secret.html", false},
      {"walkthrough/./level-1/index.html", false},
      {"walkthrough//level-1/index.html", false},
      {"/etc/passwd", false},
      {"file:///etc/passwd", false},
      {"walkthrough/level-1/index.html?x=1", false},
      {"walkthrough/level 1/index.html", false},
  };
}

TEST_F(XdgOpenBrowserTest, OpensPagesInsideTheContentFolderOnly) {
  PageFolder folder(dir_.path());
  XdgOpenBrowser browser("xdg-open", folder.content);
  size_t opened = 0;
  for (const UrlCase& c : pageCases()) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(browser.open(c.url), c.opened) << c.url;
    const std::string said = testing::internal::GetCapturedStderr();
    // An opened page leaves standard error empty, and a refused one has to say something there.
    EXPECT_EQ(said.empty(), c.opened) << c.url << ": " << said;
    opened += c.opened ? 1 : 0;
  }
  const std::vector<Started> started = waitForEntries(opened);
  // The literal 1 checks the table as well: if nothing was expected to open, the loop above could
  // pass and this would still fail.
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(started[0].args.size(), 1u);
  // The opener receives a file URL, not the relative path that was passed to open(). The expected
  // one is built from the canonical path, so links in the temporary folder's own path do not
  // matter.
  EXPECT_EQ(started[0].args[0],
            fileUrlFor(fs::canonical(folder.content / "walkthrough/level-1/index.html")));
  EXPECT_TRUE(started[0].args[0].starts_with("file:///"));
}

TEST(RecordingBrowser, OpensContentPagesAsTheRealOne) {
  test::TempDir dir;
  PageFolder folder(dir.path());
  RecordingBrowser browser(folder.content);
  for (const UrlCase& c : pageCases()) EXPECT_EQ(browser.open(c.url), c.opened) << c.url;
  // The double records the path as it was passed in, where the real browser hands on a file URL.
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"walkthrough/level-1/index.html"});
  // Without a content folder, only web addresses open.
  RecordingBrowser webOnly;
  EXPECT_FALSE(webOnly.open("walkthrough/level-1/index.html"));
}

// A raw '#' would start a fragment and a raw '%' would read as an escape, so they become %23 and
// %25, and the space %20; the slashes stay.
TEST(FileUrl, EncodesEverythingButPlainPathCharacters) {
  EXPECT_EQ(fileUrlFor("/srv/My Game/a%b#c.html"), "file:///srv/My%20Game/a%25b%23c.html");
}

// The failed start has to come back to the caller as false, along with a message naming the
// program.
TEST_F(XdgOpenBrowserTest, MissingOpenerIsReportedNotFatal) {
  XdgOpenBrowser browser("kestrove-no-such-opener");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(browser.open("https://example.com/"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot start kestrove-no-such-opener"), std::string::npos) << said;
}

// Runs the double over the table used for the real browser. Both lists are compared unsorted, so
// it must also keep the order of the calls.
TEST(RecordingBrowser, AcceptsAndRefusesAsTheRealOne) {
  RecordingBrowser browser;
  std::vector<std::string> opened, refused;
  for (const UrlCase& c : urlCases()) {
    EXPECT_EQ(browser.open(c.url), c.opened) << c.url.substr(0, 80);
    (c.opened ? opened : refused).push_back(c.url);
  }
  EXPECT_EQ(browser.opened(), opened);
  EXPECT_EQ(browser.refused(), refused);
}

}  // namespace
}  // namespace kestrove
