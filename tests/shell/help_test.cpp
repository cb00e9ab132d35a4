// The user's guide: its numbered topics, its links, and the help window that shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <map>
#include <string>

#include "platform/help.h"
#include "shell/help_window.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Checks the help guide first as data and then as a window. The data tests read the pages out of
// the Qt resources, let QTextDocument find their anchors, and compare these with kHelpTopics and
// with the links in the raw HTML. The window tests drive QtHelp and HelpWindow and read the result
// from the browser's source URL. All of them rest on the fixture's SetUp, which loads the
// resources before a test body asks for a page.
QString Str(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class HelpTest : public ::testing::Test {
 protected:
  // Runs before each test, so both calls have to bear being repeated within one process.
  void SetUp() override {
    test::TestApp();
    LoadHelpResources();
  }

  // Every page of the guide by file name, as its HTML source.
  static std::map<QString, QString> Pages() {
    std::map<QString, QString> pages;
    // The listing is not recursive and gives bare file names, the same form that the topic table
    // and the links use.
    for (const QString& name : QDir(QStringLiteral(":/help")).entryList(QDir::Files)) {
      QFile f(QStringLiteral(":/help/") + name);
      // A page that can't be opened is left out of the map, so it shows up later as a missing
      // page.
      if (f.open(QIODevice::ReadOnly)) pages[name] = QString::fromUtf8(f.readAll());
    }
    return pages;
  }

  // The anchor names that Qt's rich text finds in a page: what the browser can scroll to.
  static QSet<QString> AnchorNames(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> names;
    // Qt keeps anchor names in the character format of text fragments, so every fragment of every
    // block is visited. A name found twice is kept once.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
    return names;
  }
};

TEST_F(HelpTest, EveryNumberedTopicIsAnAnchorOnItsPageAndNoAnchorIsUnlisted) {
  const auto pages = Pages();
  // Fatal, because the guide can't be checked without its contents page.
  ASSERT_TRUE(pages.count(Str(kHelpIndexPage)));
  // The numbers the program asks for: the script and message windows, the first start.
  for (int asked : {kHelpScripts, kHelpMessages, kHelpIntroduction}) {
    EXPECT_NE(FindHelpTopic(asked), nullptr) << asked;
  }
  EXPECT_EQ(FindHelpTopic(7)->page, "introduction.html");

  // The table is walked first, from number to page; the loop over the pages below goes the other
  // way and finds anchors that the table lacks.
  QSet<int> seen;
  for (const HelpTopic& t : kHelpTopics) {
    SCOPED_TRACE(t.context);
    EXPECT_FALSE(seen.contains(t.context)) << "listed twice";
    seen.insert(t.context);
    const auto page = pages.find(Str(t.page));
    // Must stop the test here, since the next check reads through the iterator.
    ASSERT_NE(page, pages.end()) << "no page " << t.page;
    // Topic 7, for example, needs an anchor named context-7 on introduction.html.
    EXPECT_TRUE(AnchorNames(page->second).contains(QStringLiteral("context-%1").arg(t.context)));
  }
  // Works on the HTML source because the number itself is wanted: name="context-95" captures 95.
  static const QRegularExpression contextAnchor(QStringLiteral("name=\"context-(\\d+)\""));
  for (const auto& [name, html] : pages) {
    for (auto m = contextAnchor.globalMatch(html); m.hasNext();) {
      const int context = m.next().captured(1).toInt();
      const HelpTopic* t = FindHelpTopic(context);
      ASSERT_NE(t, nullptr) << name.toStdString() << " has the unlisted context-" << context;
      // An anchor copied to a second page fails here, even though its number is listed.
      EXPECT_EQ(Str(t->page), name) << "context-" << context;
    }
  }
}

TEST_F(HelpTest, EveryLinkLeadsToAPageAndAnchorOfTheGuideAndNothingComesFromOutside) {
  const auto pages = Pages();
  std::map<QString, QSet<QString>> anchors;
  // Anchors of all pages are gathered before any link is followed, since a link may point to a
  // page later in the map. The keys also serve as the list of pages that exist.
  for (const auto& [name, html] : pages) anchors[name] = AnchorNames(html);

  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  static const QRegularExpression outside(QStringLiteral("<(img|link|script|iframe)\\b|src="),
                                          QRegularExpression::CaseInsensitiveOption);
  int links = 0;
  for (const auto& [name, html] : pages) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(outside.match(html).hasMatch());
    // The contents page is excused from linking to itself.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"index.html\"")) || name == Str(kHelpIndexPage))
        << "no way back to the contents";
    for (auto m = href.globalMatch(html); m.hasNext();) {
      const QString target = m.next().captured(1);
      ++links;
      // "keys.html#context-95" splits into keys.html and context-95. "#context-95" has no file
      // part and means the current page; "keys.html" has no fragment, so only the page is checked.
      const QString file = target.section(QLatin1Char('#'), 0, 0);
      const QString fragment = target.section(QLatin1Char('#'), 1);
      const QString page = file.isEmpty() ? name : file;
      // A web address fails here too, because no page has such a name. Checking first also keeps
      // the lookup below from adding an empty entry.
      ASSERT_TRUE(anchors.count(page)) << "link to " << target.toStdString();
      if (!fragment.isEmpty()) {
        EXPECT_TRUE(anchors[page].contains(fragment)) << "link to " << target.toStdString();
      }
    }
  }
  // Guards the loop itself: if the pattern stopped matching, the checks above would pass without
  // testing anything.
  EXPECT_GT(links, 50);
}

TEST_F(HelpTest, ContextSevenOpensTheIntroductionInTheHelpWindow) {
  QtHelp help;
  // The window is not made until something is shown.
  EXPECT_EQ(help.window(), nullptr);
  help.showContext(kHelpIntroduction);
  HelpWindow* window = help.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vortanis Help"));
  EXPECT_EQ(window->browser()->source(), QUrl(QStringLiteral("qrc:/help/introduction.html#context-7")));
  EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("Vortanis Help: Introduction"));
  EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("VORTANIS.INI")));

  // The index and an unknown number both show the contents, in the same window.
  help.showContext(999);
  // The same pointer shows that the open window is reused, not replaced.
  EXPECT_EQ(help.window(), window);
  EXPECT_EQ(window->browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
  help.showIndex();
  EXPECT_EQ(window->browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
}

TEST_F(HelpTest, BackForwardAndContentsRetraceTheWay) {
  HelpWindow window;
  // A new window has no page to go back to.
  EXPECT_FALSE(window.backButton()->isEnabled());
  window.showContext(kHelpScripts);
  window.showContext(kHelpMessages);
  EXPECT_TRUE(window.backButton()->isEnabled());
  // Forward stays off until a step back has been taken.
  EXPECT_FALSE(window.forwardButton()->isEnabled());

  window.backButton()->click();
  EXPECT_EQ(window.browser()->source(), QUrl(QStringLiteral("qrc:/help/scripts.html#context-1")));
  EXPECT_TRUE(window.forwardButton()->isEnabled());
  // Going back must have kept the later page, anchor included, for this click to return to it.
  window.forwardButton()->click();
  EXPECT_EQ(window.browser()->source(), QUrl(QStringLiteral("qrc:/help/messages.html#context-2")));

  window.contentsButton()->click();
  EXPECT_EQ(window.browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
  EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("Keyboard shortcuts")));
}

TEST_F(HelpTest, AClosedHelpWindowIsMadeAnewOnTheNextCall) {
  QtHelp help;
  help.showIndex();
  ASSERT_NE(help.window(), nullptr);
  help.window()->close();
  // Deferred deletions wait for an event loop, and none runs here, so they are delivered by hand;
  // the null receiver means every object. Without this the closed window would still exist at the
  // next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(help.window(), nullptr);
  // Asks for a topic rather than the index, to show that the new window also goes straight to an
  // anchor.
  help.showContext(kHelpKeys);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->browser()->source(), QUrl(QStringLiteral("qrc:/help/keys.html#context-95")));
}

}  // namespace
}  // namespace vt
