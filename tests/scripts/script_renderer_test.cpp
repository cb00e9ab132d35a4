// The map script renderer: what each line records, in map units, and what it reports.
#include "scripts/script_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_canvas.h"
#include "starmap/xymap.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using R = RecordingCanvas;

FontSpec MapFont() {
  FontSpec f;
  f.face = "MapFace";
  return f;
}

// What a drawing records, call by call.
RecordingCanvas Replayed(const ScriptDrawing& drawing) {
  RecordingCanvas dc;
  drawing.replay(dc);
  return dc;
}

struct Rendered {
  test::FakePrompter prompter;
  ScriptDrawing drawing;
  RecordingCanvas dc;  // the drawing's calls
  LogicalPalette pal;
  void render(std::string_view file1, std::string_view file2) {
    RenderScript(prompter, file1, file2, MapFont(), drawing, pal);
    dc = Replayed(drawing);
  }
  // The operations after the four that start every rendering, without the map font that
  // starts the second file.
  std::vector<R::Op> ops() const { return {dc.ops.begin() + 4, dc.ops.end() - 1}; }
};

std::unique_ptr<Rendered> Render(std::string_view file1, std::string_view file2 = {}) {
  auto r = std::make_unique<Rendered>();
  r->render(file1, file2);
  return r;
}

template <typename T>
const T& As(const R::Op& op) {
  const T* t = std::get_if<T>(&op);
  EXPECT_NE(t, nullptr) << "operation " << op.index();
  static const T none{};
  return t ? *t : none;
}

TEST(ScriptRendererTest, StartsWithNullPenAndBrushTheMapFontAndBlackText) {
  const auto r = Render("");
  ASSERT_EQ(r->dc.ops.size(), 5u);
  EXPECT_EQ(As<R::SetFont>(r->dc.ops[4]).font, MapFont());
  EXPECT_EQ(As<R::SetPen>(r->dc.ops[0]).style, PenStyle::Null);
  EXPECT_FALSE(As<R::SetBrush>(r->dc.ops[1]).fill);
  EXPECT_EQ(As<R::SetFont>(r->dc.ops[2]).font, MapFont());
  EXPECT_EQ(As<R::SetTextColor>(r->dc.ops[3]).color, RGB(0, 0, 0));
}

TEST(ScriptRendererTest, ABrushFillsTheLinesCircleWithoutOutlineAndEndsWithTheLine) {
  const auto r = Render("Brush(200,255,200) Circle (1000,1200) 30\n");
  const auto ops = r->ops();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(As<R::SetBrush>(ops[0]).fill, RGB(200, 255, 200));
  const auto& e = As<R::Ellipse>(ops[1]);
  EXPECT_EQ(std::vector<int>({e.left, e.top, e.right, e.bottom}),
            std::vector<int>({970, 1170, 1030, 1230}));
  EXPECT_FALSE(As<R::SetBrush>(ops[2]).fill);
  EXPECT_EQ(r->pal.entries, std::vector<Color>{RGB(200, 255, 200)});
  EXPECT_TRUE(r->prompter.shown.empty());
}

TEST(ScriptRendererTest, APenWrittenAfterTheCircleStillOutlinesItAndColoursTheText) {
  const auto r = Render("Circle (1000,1200) 30 circle (1,1) 1 PEN(255,0,0)");
  const auto ops = r->ops();
  // pen and text colour, the first circle only, then the pen's reset.
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(As<R::SetPen>(ops[0]).color, RGB(255, 0, 0));
  EXPECT_EQ(As<R::SetPen>(ops[0]).style, PenStyle::Solid);
  EXPECT_EQ(As<R::SetTextColor>(ops[1]).color, RGB(255, 0, 0));
  EXPECT_EQ(As<R::Ellipse>(ops[2]).left, 970);
  EXPECT_EQ(As<R::SetPen>(ops[3]).style, PenStyle::Null);
  EXPECT_EQ(As<R::SetTextColor>(ops[4]).color, RGB(0, 0, 0));
}

TEST(ScriptRendererTest, TextMarksChooseTheAlignment) {
  const struct {
    const char* line;
    unsigned align;
  } cases[] = {
      {"Text (5,6) |_\"x\"", TA_CENTER | TA_BOTTOM},
      {"Text (5,6) \"x\"", TA_LEFT | TA_BASELINE},
      {"Text (5,6) ]^\"x\"", TA_RIGHT | TA_TOP},
      {"Text (5,6) [-\"x\"", TA_LEFT | TA_BASELINE},
      // A horizontal mark alone is read as the vertical one: baseline, left.
      {"Text (5,6) |\"x\"", TA_LEFT | TA_BASELINE},
      {"Text (5,6) ]x\"x\"", TA_RIGHT | TA_BASELINE},
  };
  for (const auto& c : cases) {
    const auto r = Render(c.line);
    const auto ops = r->ops();
    ASSERT_EQ(ops.size(), 2u) << c.line;
    EXPECT_EQ(As<R::SetTextAlign>(ops[0]).flags, c.align) << c.line;
    EXPECT_EQ(As<R::TextOut>(ops[1]).at, (Point{5, 6})) << c.line;
    EXPECT_EQ(As<R::TextOut>(ops[1]).text, "x") << c.line;
  }
}

TEST(ScriptRendererTest, QuotedTextsKeepTheirCaseAndOnlyLowerCaseKeywordsInsideThem) {
  const auto shouted = Render("TEXT (1,2) \"Pen Brush\"");
  EXPECT_TRUE(shouted->prompter.shown.empty());
  EXPECT_EQ(As<R::TextOut>(shouted->ops().back()).text, "Pen Brush");

  const auto open = Render("Text (10,10) \"open\"");
  EXPECT_EQ(open->prompter.texts(), std::vector<std::string>{"Invalid pen.\nLine 1: pen\""});
  EXPECT_EQ(open->prompter.shown[0].options.buttons, Buttons::Ok);
  EXPECT_EQ(open->prompter.shown[0].caption, szAppDescr);
  const auto ops = open->ops();
  EXPECT_EQ(As<R::TextOut>(ops[1]).text, "open");
  // The line named a pen, so its reset follows even though the pen was invalid.
  EXPECT_EQ(As<R::SetPen>(ops[2]).style, PenStyle::Null);
}

// Lines are read in blocks of 16 places: wherever a keyword, a quote or the line's end
// falls, the line reads as it does at the start.
TEST(ScriptRendererTest, CommandsReadTheSameAtEveryPlaceOfTheLine) {
  for (std::size_t shift = 0; shift <= 40; ++shift) {
    const std::string lead(shift, 'x');
    SCOPED_TRACE(shift);
    // A keyword after any number of other letters, its points and quoted text after it.
    // Inside quotes a keyword counts only in lower case: the "PEN" before the "pen" is no pen.
    const auto r = Render(lead + "CIRCLE (1,2) 3\n" + lead + "Text (4,5) \"Q" + std::string(shift, 'W') +
                          " PEN pen\"\n" + lead + "pOLYGON (1,1) (2,2) (3,3)\n" + lead + "brush");
    const auto ellipses = r->dc.all<R::Ellipse>();
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].left, -2);
    const auto texts = r->dc.all<R::TextOut>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Q" + std::string(shift, 'W') + " PEN pen");
    ASSERT_EQ(r->dc.all<R::Polygon>().size(), 1u);
    EXPECT_EQ(r->dc.all<R::Polygon>()[0].points.size(), 3u);
    // The quoted "pen" is met in the second line, the keyword at the very end in the last.
    EXPECT_EQ(r->prompter.texts(), (std::vector<std::string>{"Invalid pen.\nLine 2: pen\"",
                                                             "Invalid brush.\nLine 4: brush"}));
  }
  // A keyword is met only within its line: "pe" at the end of one line and "n" at the
  // start of the next make no pen.
  EXPECT_TRUE(Render(std::string(30, 'x') + "pe\nn(1,2,3)")->prompter.shown.empty());
}

// A line is read where it stands in its file, with the next line after it; near the end of
// the file it is read from a copy. Either way nothing of the next line is read: not white
// space before a number, not digits, not a quote, not the rest of a keyword.
TEST(ScriptRendererTest, ALineReadsTheSameBeforeAnotherLineAsAtTheEndOfItsFile) {
  const char* lines[] = {
      "circle (1,1)",          "Circle (1,2) 3",        "explosion (5,5)",
      "text (1,2) \"abc",      "Text (1,2) |",          "Line (1,1) (5,5) (",
      "polygon (1,1) (2,",     "font 10 400 0",         "font 10 400 0 0 \"Face",
      "pen(1,2,",              "brush(1,2,3",           "x pe",
      "Text (1,1) \"PEN\" brush(9,9,9) Pen(1,2,3) circle (4,4)",
  };
  // White space, digits, parentheses and quotes for a reading that runs on; then a keyword
  // next to the line end, which must be the next line's own.
  const std::string noKeyword = "   7,8) (9,9) \"qq\" n(1,2,3)" + std::string(40, 'q');
  const std::string pen = "pen(1,2,3)" + std::string(40, 'q');
  const auto penOps = Render(pen)->ops();
  for (const char* line : lines)
    for (const char* end : {"\n", "\r\n"}) {
      SCOPED_TRACE(line);
      const auto alone = Render(line);
      const auto followed = Render(std::string(line) + end + noKeyword);
      EXPECT_EQ(followed->dc.ops, alone->dc.ops);
      EXPECT_EQ(followed->prompter.texts(), alone->prompter.texts());
      auto withPen = alone->dc.ops;
      withPen.insert(withPen.end() - 1, penOps.begin(), penOps.end());
      EXPECT_EQ(Render(std::string(line) + end + pen)->dc.ops, withPen);
    }
}

TEST(ScriptRendererTest, InvalidCommandsAreReportedWithTheRestOfTheLine) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"pen (1,2,3)", "Invalid pen.\nLine 1: pen (1,2,3)"},
      {"x brush(1,2)", "Invalid brush.\nLine 1: brush(1,2)"},
      {"circle(1,1) 5", "Invalid circle parameters.\nLine 1: circle(1,1) 5"},
      {"circle (1,1 5", "Invalid circle parameters.\nLine 1: circle (1,1 5"},
      {"explosion (1,1)", "Invalid circle parameters.\nLine 1: explosion (1,1)"},
      {"polygon (a,1)", "Invalid polygon parameters.\nLine 1: polygon (a,1)"},
      {"line 1,1", "Invalid text parameters.\nLine 1: line 1,1"},
      {"text (1 ,1)", "Invalid text parameters.\nLine 1: text (1 ,1)"},
      {"font 10 400 0 \"x\"", "Invalid font parameters.\nLine 1: font 10 400 0 \"x\""},
      {"font 10 400 0 0", "Face name missing in font specification.\nLine 1: font 10 400 0 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Render(c.line)->prompter.texts(), std::vector<std::string>{c.message}) << c.line;
}

TEST(ScriptRendererTest, LinesAreCountedThroughCommentsAndOnIntoTheSecondFile) {
  const auto r = Render("; comment\r\n:another\r\n\r\nbrush(1)\r\n", "\ncircle\nlast pen(");
  EXPECT_EQ(r->prompter.texts(),
            (std::vector<std::string>{"Invalid brush.\nLine 4: brush(1)",
                                      "Invalid circle parameters.\nLine 6: circle",
                                      "Invalid pen.\nLine 7: pen("}));
  // The second file starts with the map font again.
  EXPECT_EQ(As<R::SetFont>(r->dc.ops[5]).font, MapFont());
}

TEST(ScriptRendererTest, AFurtherPointNeedsItsClosingParenthesis) {
  const auto r = Render("Line (1,1) (5,5) Pen(255,0,0)\nline (1,1)(2,2\npolygon (1,1) x (2,3) (4,5)");
  const auto lines = r->dc.all<R::Polyline>();
  ASSERT_EQ(lines.size(), 1u);  // a line of one point draws nothing
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{1, 1}, {5, 5}}));
  const auto polygons = r->dc.all<R::Polygon>();
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{1, 1}, {2, 3}, {4, 5}}));
}

TEST(ScriptRendererTest, ExplosionDrawsEightRaysClockwiseFromUp) {
  const auto rays = Render("explosion (1000,1000) 10")->dc.all<R::Polyline>();
  ASSERT_EQ(rays.size(), 8u);
  EXPECT_EQ(rays[0].points, (std::vector<Point>{{1000, 1000}, {1000, 1010}}));
  EXPECT_EQ(rays[1].points, (std::vector<Point>{{1000, 1000}, {1007, 1007}}));
  // The others follow clockwise, each ending within a unit of its exact end (the angle is
  // stepped in single precision and the ends are truncated).
  const double pi = 3.14159265358979;
  for (std::size_t i = 2; i < 8; ++i) {
    ASSERT_EQ(rays[i].points.at(0), (Point{1000, 1000}));
    EXPECT_NEAR(rays[i].points.at(1).x, 1000 + 10 * std::sin(pi / 4 * i), 1.0) << i;
    EXPECT_NEAR(rays[i].points.at(1).y, 1000 + 10 * std::cos(pi / 4 * i), 1.0) << i;
  }
}

TEST(ScriptRendererTest, FontsAreInPointsWithItalicUnderlineAndApplyFromTheNextLine) {
  const std::string longFace(40, 'F');
  const auto r = Render("text (1,1) \"a\" font 12 700 257 305 \"" + longFace +
                        "\"\ntext (2,2) \"" + std::string(200, 'b') + "\"\nfont 2000000 1 0 0 \"\"");
  const auto ops = r->ops();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(As<R::TextOut>(ops[1]).text, "a");
  const FontSpec& f = As<R::SetFont>(ops[2]).font;
  EXPECT_EQ(f.height, 12);
  EXPECT_EQ(f.weight, 700);
  EXPECT_TRUE(f.italic);
  EXPECT_TRUE(f.underline);
  EXPECT_EQ(f.pitchAndFamily, 305 & 0xFF);
  EXPECT_EQ(f.face, std::string(kMaxScriptFace, 'F'));
  EXPECT_EQ(As<R::TextOut>(ops[4]).text, std::string(kMaxScriptText, 'b'));
  // A height beyond what the map's fonts can hold is kept at the largest.
  EXPECT_EQ(As<R::SetFont>(ops[5]).font.height, 32767 / 20);
  EXPECT_EQ(As<R::SetFont>(ops[5]).font.face, "");
}

TEST(ScriptRendererTest, NumbersBeyondTheirRangeSaturate) {
  const auto r = Render("circle (99999999999,-99999999999) 4000000000\nline (1,1) (-2147483648,5)");
  const auto e = r->dc.all<R::Ellipse>().at(0);
  EXPECT_EQ(std::vector<int>({e.left, e.top, e.right, e.bottom}),
            std::vector<int>({0, INT32_MIN, INT32_MAX, -1}));
  EXPECT_EQ(r->dc.all<R::Polyline>().at(0).points, (std::vector<Point>{{1, 1}, {INT32_MIN, 5}}));
}

TEST(ScriptRendererTest, AfterAFewErrorBoxesEachOffersToSkipTheRest) {
  auto r = std::make_unique<Rendered>();
  r->prompter.answers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok, Answer::Cancel};
  r->render(std::string(10, '\n') + "pen\npen\npen\npen\npen\npen\npen", "circle");
  ASSERT_EQ(r->prompter.shown.size(), 5u);
  for (int i = 0; i < kScriptErrorsBeforeSkip; ++i)
    EXPECT_EQ(r->prompter.shown[i].options.buttons, Buttons::Ok);
  EXPECT_EQ(r->prompter.shown[3].options.buttons, Buttons::OkCancel);
  EXPECT_EQ(r->prompter.shown[4].text, std::string("Invalid pen.\nLine 15: pen") + szSkipScriptErrors);

  // Each rendering starts counting again.
  r->render("pen", "");
  EXPECT_EQ(r->prompter.shown.size(), 6u);
}

TEST(ScriptRendererTest, PolygonsOfMoreThan53PointsAreRecordedButNotDrawn) {
  auto polygonLine = [](int n) {
    std::string s = "polygon";
    for (int i = 0; i < n; ++i) s += " (" + std::to_string(1000 + i) + ",1000)";
    return s + "\n";
  };
  const auto r = Render(polygonLine(60) + polygonLine(50) + polygonLine(150));
  const auto recorded = r->dc.all<R::Polygon>();
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_EQ(recorded[0].points.size(), 60u);
  EXPECT_EQ(recorded[2].points.size(), 100u);  // a polygon holds at most 100 points

  DISPLAY_OPTIONS view;
  view.iZoom = 1;
  view.xOffset = 1000;
  view.yOffset = 1000;
  RecordingCanvas screen;
  PlayScript(screen, r->drawing, view);
  const auto drawn = screen.all<R::Polygon>();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points.size(), 50u);
}

TEST(ScriptRendererTest, GetScriptReadsBothFilesAndEchoesTheFirst) {
  test::TempDir dir;
  dir.write("PLAYER3/SCRIPT3.DAT", "pen(1,2,3) line (1,1) (2,2)\n");
  dir.write("PLAYER3/temp3.dat", "brush(1,2,3)\n");
  test::FakePrompter prompter;
  ScriptDrawing drawing;
  LogicalPalette pal;
  std::string box = "old";
  EXPECT_EQ(GetScript(prompter, GameDir(dir.path()), "PLAYER3\\SCRIPT3.DAT", "PLAYER3\\TEMP3.DAT",
                      MapFont(), drawing, pal, &box),
            1);
  RecordingCanvas dc = Replayed(drawing);
  EXPECT_EQ(box, "pen(1,2,3) line (1,1) (2,2)\n");
  EXPECT_EQ(dc.all<R::Polyline>().size(), 1u);
  EXPECT_EQ(dc.all<R::SetBrush>().at(1).fill, RGB(1, 2, 3));
  EXPECT_EQ(pal.entries, std::vector<Color>{RGB(1, 2, 3)});

  // Missing files draw nothing and report nothing; the old drawing is gone.
  GetScript(prompter, GameDir(dir.path()), "NONE.DAT", "NONE2.DAT", MapFont(), drawing, pal, &box);
  EXPECT_EQ(Replayed(drawing).ops.size(), 5u);
  EXPECT_TRUE(pal.entries.empty());
  EXPECT_EQ(box, "");
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace vt
