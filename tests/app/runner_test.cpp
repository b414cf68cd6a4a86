// The replay runner on its fixture content (tests/fixtures/replay), run bare: each test gives
// the fixture's clips a little behaviour and checks what the commands did.
#include "app/replay/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay/query_eval.h"
#include "app/replay/script_source.h"
#include "engine/level_engine.h"
#include "platform/content/loader.h"
#include "shell/main_class.h"

namespace kestrove::replay {
namespace {

// Looks a clip up by its full path from the main timeline. What a script writes as `~/hitMc` is
// "StartGameMc/MainGameMc1/hitMc" here.
ClipPtr clip(ReplaySession& s, std::string_view path) {
  return s.runtime().mainTimeline()->child(path);
}
// The `score` text field is how handlers report back: they write a word into it and the script
// reads it with `expect text score`.
void setScore(ReplaySession& s, std::string text) { clip(s, "score")->setText(std::move(text)); }

// What one run left behind: status 0 when all commands passed, 1 when one failed, and the two
// output streams as text.
struct Outcome {
  int status = 0;
  std::string out, err;
};

// googletest builds a new fixture, and so a new session, for each test. Runs within one test share
// that session, while run() makes a new Runner for each.
class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest()
      : session_(SessionConfig{loadGameContent(KESTROVE_REPLAY_FIXTURE), std::nullopt, true}) {}

  // Parses and runs a script under the name t.txt, which is why expected messages begin
  // "t.txt:LINE:". `onStart` is where a test attaches handlers to the fixture's clips, which do
  // nothing by themselves.
  Outcome run(const std::string& text, std::function<void(ReplaySession&)> onStart = {},
              std::optional<std::filesystem::path> screenshotDir = std::nullopt) {
    const Script script = parseScript(text, "t.txt");
    // Cannot be an ASSERT, which needs a function returning void. A script with errors is
    // therefore reported here and still run.
    EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors[0].message);
    std::ostringstream out, err;
    RunnerSettings settings;
    // Keeps `out` to what the commands print; the dump test parses the whole of it as JSON.
    settings.summary = false;
    settings.onStart = std::move(onStart);
    settings.screenshotDir = std::move(screenshotDir);
    Runner runner(session_, out, err, settings);
    Outcome o;
    o.status = runner.run(script);
    o.out = out.str();
    o.err = err.str();
    return o;
  }

  // Outlives the Runner, so tests can look at the device doubles, the clock and the clips after
  // run() has returned.
  ReplaySession session_;
};

TEST_F(RunnerTest, TapsReachTheTopmostClip) {
  const auto o =
      run("tap btn\n"
          "expect label btn = down\n"
          "tap partly\n"  // its left part is under `half`: the tap lands on the rest
          "expect text score = partly\n"
          "tap btn x3\n"
          "expect frame btn = 1\n",
          [](ReplaySession& s) {
            // Each tap flips btn between frame 1 (label up) and frame 2 (label down). The first
            // tap leaves it on 2; the three of `x3` then give 1, 2, 1, hence the final `frame btn
            // = 1`. A lost or doubled tap would end on the other frame.
            clip(s, "btn")->on(PointerEventType::Tap, "t", [&s](const PointerEvent&) {
              auto b = clip(s, "btn");
              b->gotoAndStop(b->currentFrame() == 1 ? 2 : 1);
            });
            clip(s, "partly")->on(PointerEventType::Tap, "t", [&s](const PointerEvent&) {
              setScore(s, "partly");
            });
          });
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST_F(RunnerTest, FailuresNameTheLineAndWhy) {
  struct Case {
    std::string script;
    std::string message;
  };
  // A message is searched for as a part of the output, so some cases spell out the "t.txt:LINE:"
  // prefix and others give just the reason. The `drag 1` and `item 3` cases rely on the panel
  // having no behaviour here: nothing moves the drag image, and tapping Up_Arr scrolls nothing.
  const std::vector<Case> cases = {
      {"echo x\ntap under\n",
       "t.txt:2: tap under: cannot tap under: it is covered everywhere (at its centre the topmost "
       "is lid)"},
      {"tap nothing\n",
       "t.txt:1: tap nothing: no clip at nothing (the main timeline has no child nothing on its "
       "frame 1)"},
      {"tap StartGameMc/MainGameMc1/Clip1/m7\n",
       "no clip at StartGameMc/MainGameMc1/Clip1/m7 (StartGameMc/MainGameMc1/Clip1 has no child "
       "m7"},
      {"tap offstage\n", "cannot tap offstage: nothing of it is on the stage"},
      {"tap btn\n", "t.txt:1: tap btn: btn is not visible: it is hidden"},
      {"tap StartGameMc/MainGameMc1/Clip1/m6\n",
       "m6 is not visible: its parent StartGameMc/MainGameMc1/Clip1 is hidden"},
      {"tapat 800 10\n", "800 10 is outside the stage"},
      {"move 1e308 1e308\n", "t.txt:1: move 1e308 1e308: 1e+308 1e+308 is far outside the stage"},
      {"press -900 10\n", "press -900 10: -900 10 is far outside the stage"},
      {"expect frame btn = 2\n",
       "t.txt:1: expect frame btn = 2: frame btn is \"1\", expected = \"2\""},
      {"expect score = 5\n", "expect score = 5: score: no level"},
      {"expect shell GAME_STARTED = true\n", "shell GAME_STARTED: no shell on a bare run"},
      {"expect inventory contains 3\n", "inventory: no level"},
      {"expect text btn = x\n", "text btn: btn is not a text field"},
      {"drag 1 ~/hitMc\n", "t.txt:1: drag 1 ~/hitMc: the drag image never came over ~/hitMc"},
      {"item 3\n",
       "item 3: md3 is outside the panel's visible part and tapping ~/PAN_MC/Up_Arr did not scroll "
       "it"},
      {"item 9\n", "item 9: the inventory panel has no item clip md9"},
  };
  for (const auto& c : cases) {
    // One setup serves all the cases: hiding btn and Clip1 causes the two "not visible" failures,
    // the second through a hidden parent, and the handler on `under` gives the covered clip
    // something to tap.
    const auto o = run(c.script, [](ReplaySession& s) {
      clip(s, "btn")->setVisible(false);
      clip(s, "StartGameMc/MainGameMc1/Clip1")->setVisible(false);
      clip(s, "under")->on(PointerEventType::Tap, "t", [](const PointerEvent&) {});
      s.runtime().delay(60000, [] {});  // keeps `settle` busy
    });
    EXPECT_EQ(o.status, 1) << c.script;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.script << "\ngot: " << o.err;
  }
}

TEST_F(RunnerTest, SettleFailsNamingWhatIsStillBusy) {
  struct Case {
    std::string script;
    std::function<void(ReplaySession&)> busy;
    std::string message;
  };
  // Covers the three kinds of work that keep the stage busy: a pending delay, a playing clip and a
  // tween. The 60000 ms delay outlasts both the explicit 100 ms limit and the default of 30000 ms.
  // The last case shows that a repeated tap waits for the stage to settle too, under that same
  // default.
  const std::vector<Case> cases = {
      {"settle 100\n", [](ReplaySession& s) { s.runtime().delay(60000, [] {}); },
       "t.txt:1: settle 100: still busy after 100 ms: 1 delay(s) pending, the next due at"},
      {"settle\n", [](ReplaySession& s) { s.runtime().delay(60000, [] {}); },
       "settle: still busy after 30000 ms: 1 delay(s) pending"},
      {"settle 100\n", [](ReplaySession& s) { clip(s, "btn")->play(); },
       "still busy after 100 ms: clip \"btn\" is playing (frame"},
      {"settle 100\n",
       [](ReplaySession& s) { s.runtime().tween(clip(s, "btn"), 700.0, std::nullopt, 5); },
       "still busy after 100 ms: clip \"btn\" is tweening"},
      {"tap btn x2\n", [](ReplaySession& s) { s.runtime().delay(60000, [] {}); },
       "tap btn x2: still busy after 30000 ms"},
  };
  for (const auto& c : cases) {
    const auto o = run(c.script, c.busy);
    EXPECT_EQ(o.status, 1) << c.script;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.script << "\ngot: " << o.err;
  }
}

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The header's first 24 bytes are enough: an 8-byte signature, 4 bytes of chunk length, 4 of
  // chunk type, then the width at offset 16 and the height at 20.
  std::string head(24, '\0');
  in.read(head.data(), 24);
  // A missing or shorter file fails the read and sets the stream's failure state, so it ends here
  // as well, before any size is taken from the zero-filled buffer.
  if (!in || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto word = [&](size_t at) {
    uint32_t v = 0;
    // PNG numbers have the highest byte first. 480 is stored as 00 00 01 E0 and builds up as 0, 0,
    // 1, then 1 << 8 | 0xE0 = 480. Without the cast, 0xE0 would be negative where char is signed,
    // and its sign bits would overwrite the upper bytes.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

TEST_F(RunnerTest, ScreenshotsArePngsOfTheStageAtTheirScale) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("kestrove-runner-shots-" + std::to_string(::getpid()));
  // Files left by an earlier run with the same process id would let the size checks pass without a
  // new screenshot. The directory is not created again here, so the checks also need the runner to
  // create it.
  std::filesystem::remove_all(dir);
  const std::string d = dir.string();
  const auto o = run("screenshot " + d +
                         "/one.png\n"
                         "screenshot " +
                         d +
                         "/two.png 2\n"
                         "screenshot " +
                         d +
                         "/half.png 0.5\n"
                         "expect frame btn = 2\n",  // fails: the stage goes to the screenshot dir
                     {}, dir / "failures");
  // The failing `expect` is the fourth line of t.txt, which gives the picture its name,
  // t-line4.png. It is taken at scale 1, like a `screenshot` without a number.
  EXPECT_EQ(o.status, 1);
  using Size = std::pair<uint32_t, uint32_t>;
  EXPECT_EQ(pngSize(dir / "one.png"), (Size{800, 480}));
  EXPECT_EQ(pngSize(dir / "two.png"), (Size{1600, 960}));
  EXPECT_EQ(pngSize(dir / "half.png"), (Size{400, 240}));
  const auto failure = dir / "failures" / "t-line4.png";
  EXPECT_NE(o.err.find("the stage at the failure: " + failure.string()), std::string::npos)
      << o.err;
  EXPECT_EQ(pngSize(failure), (Size{800, 480}));
  std::filesystem::remove_all(dir);
}

TEST_F(RunnerTest, VisibleNeedsEveryParentShown) {
  // Existing and being visible are separate questions: m6 is still found under the hidden Clip1,
  // but counts as not visible although nobody hid m6 itself.
  const auto o =
      run("expect exists ~/Clip1/m6 = true\n"
          "expect visible ~/Clip1/m6 = false\n"
          "expect visible ~/Clip1 = false\n"
          "expect visible ~/PAN_MC = true\n",
          [](ReplaySession& s) { clip(s, "StartGameMc/MainGameMc1/Clip1")->setVisible(false); });
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST_F(RunnerTest, DeviceCommandsReachTheDoublesWithTheirNotices) {
  // The echo keeps `net offline` from being a leading device command, one that sets the device up
  // before the game begins. The change then happens during play and gives exactly one notice.
  const auto o = run("echo started\nnet offline\nads fill\n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_FALSE(session_.network().online());
  EXPECT_EQ(session_.network().notices(), 1);
  EXPECT_EQ(session_.ads().mode(), AdMode::Fill);
}

TEST_F(RunnerTest, DumpPrintsTheStateAsJson) {
  const auto o = run("dump\n", [](ReplaySession& s) { s.runtime().setInputLocked(true); });
  // Fatal because a failed run may print no JSON, and the parse below would throw instead of
  // showing the runner's message.
  ASSERT_EQ(o.status, 0) << o.err;
  const auto state = nlohmann::json::parse(o.out);
  EXPECT_EQ(state["screen"], "a1");
  EXPECT_EQ(state["locked"], true);
  EXPECT_EQ(state["quit"], false);
}

TEST_F(RunnerTest, SettleWaitsForDelaysNotRepeatingTimers) {
  // `settle` ends when the 1500 ms delay has run. By then the timer has fired once, at 1000 ms,
  // taking btn from x 50 to 51. Waiting 1000 ms more passes 2000 ms, the second firing, and stops
  // before the third at 3000. If `settle` waited for repeating timers as well, it could never
  // finish.
  const auto o =
      run("settle\n"
          "expect text score = later\n"
          "expect x btn = 51\n"  // the repeating timer ran once and kept running
          "wait 1000\n"
          "expect x btn = 52\n",
          [](ReplaySession& s) {
            s.runtime().delay(1500, [&s] { setScore(s, "later"); });
            s.runtime().every(1000, [&s] { clip(s, "btn")->setX(clip(s, "btn")->x() + 1); });
          });
  EXPECT_EQ(o.status, 0) << o.err;
  // 1500 ms of settling plus 1000 ms of waiting, with two frames of tolerance because time
  // advances in frames.
  EXPECT_NEAR(session_.runtime().nowMs(), 2500, 2 * session_.runtime().frameMs());
}

TEST_F(RunnerTest, PressMoveReleaseFollowThePointer) {
  struct Seen {
    std::string pressed;
    Point releasedAt;
    int moves = 0;  // frames with the pointer somewhere new while pressed
  };
  // Shared ownership, because the handlers stay on the session's stage after run() has returned,
  // while the test still reads the values.
  auto seen = std::make_shared<Seen>();
  const auto o = run("press btn\nmove 400 300\nmove ~/hitMc\nrelease\n", [seen](ReplaySession& s) {
    ClipPtr stage = s.runtime().stage();
    stage->on(PointerEventType::Press, "p",
              [seen](const PointerEvent& e) { seen->pressed = e.target->name(); });
    stage->on(PointerEventType::Release, "r",
              [seen](const PointerEvent& e) { seen->releasedAt = e.stage; });
    auto last = std::make_shared<Point>();
    stage->on(PointerEventType::EnterFrame, "f", [&s, seen, last](const PointerEvent&) {
      const Point p = s.runtime().pointer();
      // Compares positions between frames instead of counting commands, so a jump made in one
      // frame counts once however long it is. `last` is also updated on frames before the press,
      // which keeps that earlier travel out of the count.
      if (!seen->pressed.empty() && (p.x != last->x || p.y != last->y)) ++seen->moves;
      *last = p;
    });
  });
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(seen->pressed, "btn");
  // `move PATH` ends at the centre of PATH's bounds, and the release is where the pointer is.
  const Rect target = clip(session_, "StartGameMc/MainGameMc1/hitMc")->stageBounds();
  EXPECT_DOUBLE_EQ(seen->releasedAt.x, target.x + target.w / 2);
  EXPECT_DOUBLE_EQ(seen->releasedAt.y, target.y + target.h / 2);
  // Moves go in steps of at most 40 pixels, one frame each: never in one jump.
  const Rect from = clip(session_, "btn")->stageBounds();
  // Adds the two legs, btn's centre to 400 300 and from there to the centre of hitMc. Dividing the
  // sum by 40 and rounding down gives a lower bound, since each leg rounds up by itself: legs of
  // 100 and 90 pixels take 3 + 3 steps, while the bound asks for 190 / 40 = 4.
  const double distance = std::hypot(400 - (from.x + from.w / 2), 300 - (from.y + from.h / 2)) +
                          std::hypot(target.x + target.w / 2 - 400, target.y + target.h / 2 - 300);
  EXPECT_GE(seen->moves, static_cast<int>(distance / 40));
}

// A stand-in for the engine's panel: the drag image follows the pointer while an item is
// held; Up_Arr scrolls the content 399 pixels up in half a second.
void panelBehaviour(ReplaySession& s) {
  const ClipPtr level = clip(s, "StartGameMc/MainGameMc1");
  const ClipPtr image = level->child("called");
  const ClipPtr target = level->child("hitMc");
  const ClipPtr content = level->child("PAN_MC/CONT_MC");
  // Shared by the three handlers that make up a drag: pressing md1 sets it, the frame handler
  // moves the image while it is set, and a release anywhere on the stage clears it.
  auto held = std::make_shared<bool>(false);
  content->child("md1")->on(PointerEventType::Press, "p",
                            [held](const PointerEvent&) { *held = true; });
  content->child("md3")->on(PointerEventType::Tap, "t",
                            [&s](const PointerEvent&) { setScore(s, "md3"); });
  image->on(PointerEventType::EnterFrame, "f", [&s, image, held](const PointerEvent&) {
    if (*held) image->setPosition(s.runtime().pointer().x - 30, s.runtime().pointer().y - 30);
  });
  s.runtime().stage()->on(PointerEventType::Release, "r",
                          [&s, held, image, target](const PointerEvent&) {
                            // The overlap is tested with the image where the last frame put it, so
                            // the runner has to let a frame pass over the target before it
                            // releases.
                            if (*held && image->hitTestObject(*target)) setScore(s, "dropped");
                            *held = false;
                          });
  level->child("PAN_MC/Up_Arr")->on(PointerEventType::Tap, "t", [&s, content](const PointerEvent&) {
    // The empty x leaves the horizontal position alone. The target is worked out from the y at the
    // time of the tap, so a second tap during the tween would aim at a different place.
    s.runtime().tween(content, std::nullopt, content->y() - 399, 0.5);
  });
}

TEST_F(RunnerTest, DragAndItemUseThePanelAsAPlayerDoes) {
  // The final y proves that a single tap was made: the content starts at 50, and 50 - 399 = -349.
  // A second tap of Up_Arr would have moved it further.
  const auto o =
      run("drag 1 ~/hitMc\n"
          "expect text score = dropped\n"
          "item 3\n"  // below the visible part: one tap of Up_Arr brings it into view
          "expect text score = md3\n"
          "expect y ~/PAN_MC/CONT_MC = -349\n",
          panelBehaviour);
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST_F(RunnerTest, RestartKeepsStorageAndTheDevice) {
  // The tap leaves two traces: btn on frame 2, which `restart` must undo (label up again), and a
  // stored record, which it must keep. Record 2 is never written and shows that `saved` is not
  // simply the answer for any slot. The ads mode and the network state are set before the restart
  // and checked after it.
  const auto o =
      run("ads fill\n"
          "net offline\n"
          "tap btn\n"
          "expect record 1 = saved\n"
          "net online\n"
          "restart\n"
          "expect label btn = up\n"
          "expect record 1 = saved\n"
          "expect record 2 = empty\n",
          [](ReplaySession& s) {
            clip(s, "btn")->on(PointerEventType::Tap, "t", [&s](const PointerEvent&) {
              clip(s, "btn")->gotoAndStop(2);
              s.storage().write("Kestrove_01", {{"Score", {int32_t{7}}}});
            });
          });
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(session_.ads().mode(), AdMode::Fill);
  EXPECT_TRUE(session_.network().online());
}

TEST_F(RunnerTest, AfterQuitOnlyLookingAndRestartRun) {
  const auto o =
      run("tap btn\n"
          "expect quit = true\n"
          "echo still here\n"
          "dump\n"
          "tap btn\n",
          [](ReplaySession& s) {
            clip(s, "btn")->on(PointerEventType::Tap, "t",
                               [&s](const PointerEvent&) { s.host().quit(); });
          });
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("still here"), std::string::npos);
  EXPECT_NE(o.out.find("\"quit\": true"), std::string::npos);
  EXPECT_NE(o.err.find("t.txt:5: tap btn: the game has quit"), std::string::npos) << o.err;
}

TEST_F(RunnerTest, EveryQueryIsAnswered) {
  // Starts the game first, so that the queries have a stage to look at.
  ASSERT_EQ(run("echo started\n").status, 0);
  for (const auto& row : queryTable()) {
    // Gives each row an argument of the kind it declares: a clip path, nothing, or "1". An answer
    // such as "no level" is acceptable here; the check is that no row of the table lacks an
    // evaluation.
    Query q{&row, row.arg == QueryArg::Path ? "btn" : row.arg == QueryArg::None ? "" : "1"};
    EXPECT_NE(evaluateQuery(session_, q).text, "no such query") << row.name;
  }
}

// `drag` and `item` on Level 1's real panel, which shows five slots: seven items are put
// in the inventory as soon as play starts, so the oldest stands on the second page.
TEST(RunnerOnTheGame, DragAndItemScrollTheRealPanel) {
  ReplaySession session(SessionConfig{loadGameContent(KESTROVE_GAME_CONTENT), std::nullopt, false});
  RunnerSettings settings;
  settings.summary = false;
  settings.onStart = [](ReplaySession& s) {
    // The frame handler is called again and again, but the items may go in just once. Until level
    // 1's engine exists and play has started it returns without setting this flag, and tries again
    // on the next frame.
    auto filled = std::make_shared<bool>(false);
    s.runtime().stage()->on(
        PointerEventType::EnterFrame, "fill", [&s, filled](const PointerEvent&) {
          MainClass* shell = s.game().shell();
          auto* engine = dynamic_cast<LevelEngine*>(shell->controller(1).get());
          if (*filled || !engine || !shell->flags().GAME_STARTED) return;
          *filled = true;
          // Inserting at the front puts the newest item first, giving 9 8 6 5 4 2 1. Item 1 lands
          // in slot 6, beyond the five slots shown (0 to 4).
          for (const int item : {1, 2, 4, 5, 6, 8, 9}) {
            engine->state().OBJECTTAKE_ARR[item][1] = 1;
            engine->state().GME_ARRAY.insert(engine->state().GME_ARRAY.begin(), item);
          }
          // Must follow the loop: it lays the item clips out from the inventory as it stands when
          // called.
          engine->OBJ_ARRANGE_FUN();
        });
  };
  // The script opens the level through the real menus, and `wait 100` leaves frames for the items
  // to be put in. The order checked next is what makes the drag scroll down and `item 9` scroll
  // back up. A successful drop uses item 1 up, so six items remain and the panel still has a
  // second page.
  const Script script = parseScript(
      "ads none\nwait 5000\ntap play_btn\ntap next_btns\ntap L1\nsettle\n"
      "tap ~/Play_level\nsettle\nwait 100\n"
      "expect inventory = 9 8 6 5 4 2 1\n"
      "tap ~/Clip1/m1\nsettle\n"
      "drag 1 ~/Clip1/m1/m1_1/hitMc\n"  // slot 6: one page down first
      "expect flag 1 = 1\n"
      "expect inventory = 9 8 6 5 4 2\n"
      "expect y ~/PAN_MC/CONT_MC = -399\n"
      "item 9\n"  // slot 0: back up a page
      "expect y ~/PAN_MC/CONT_MC = 0\n",
      "t.txt");
  ASSERT_TRUE(script.ok());
  std::ostringstream out, err;
  EXPECT_EQ(Runner(session, out, err, settings).run(script), 0) << err.str();
}

// A whole room played through: the escape sounds once, although the final page's action
// runs twice as the page arrives; each door sounds as it swings.
TEST(RunnerOnTheGame, AWholeRoomSoundsTheEscapeOnce) {
  ReplaySession session(SessionConfig{loadGameContent(KESTROVE_GAME_CONTENT), std::nullopt, false});
  RunnerSettings settings;
  settings.summary = false;
  // The script's text is the include line itself. The path passed with it points into the replays
  // folder, where the included playthrough is found, and the reader passed last loads that file.
  const Script script = parseScript(
      "include level1_playthrough.txt\n", KESTROVE_GAME_CONTENT "/../tests/replays/t.txt",
      [](const std::string& path, std::string& why) { return readScriptFile(path, why); });
  ASSERT_TRUE(script.ok());
  std::ostringstream out, err;
  // Fatal, because the sound counts say nothing about a room that was not played to its end.
  ASSERT_EQ(Runner(session, out, err, settings).run(script), 0) << err.str();
  EXPECT_EQ(session.sound().count("Escape"), 1);
  // The escape must also be the last sound of all, so a door heard after it would fail the test.
  EXPECT_EQ(session.sound().played().back(), "Escape");
  EXPECT_GE(session.sound().count("Door"), 1);
}

}  // namespace
}  // namespace kestrove::replay
