// The user's guide: the help interface and the table of its numbered topics (contexts).
#pragma once

#include <string_view>

namespace vt {

// Numbered help topics. Each is an anchor "context-N" on its page of the guide; the numbers
// the dialogs ask for (1 scripts, 2 messages, 7 introduction) are fixed, the rest are ours.
inline constexpr int kHelpScripts = 1;        // map scripts and the script windows
inline constexpr int kHelpMessages = 2;       // message reader and composer
inline constexpr int kHelpIntroduction = 7;   // shown at the first start
inline constexpr int kHelpRoles = 10;
inline constexpr int kHelpDirectories = 11;
inline constexpr int kHelpRaceNames = 12;
inline constexpr int kHelpSave = 13;
inline constexpr int kHelpStarMap = 20;
inline constexpr int kHelpDisplayOptions = 21;
inline constexpr int kHelpZoom = 22;
inline constexpr int kHelpMouse = 23;
inline constexpr int kHelpClipboard = 24;
inline constexpr int kHelpInfoBar = 30;
inline constexpr int kHelpFindPlanet = 31;
inline constexpr int kHelpGalaxyEditing = 35;
inline constexpr int kHelpGenerators = 36;
inline constexpr int kHelpPlanetView = 40;
inline constexpr int kHelpStarbaseView = 41;
inline constexpr int kHelpShipView = 42;
inline constexpr int kHelpCaptainsLog = 43;
inline constexpr int kHelpSpecifications = 50;
inline constexpr int kHelpHulls = 51;
inline constexpr int kHelpComponents = 52;
inline constexpr int kHelpShipPictures = 53;
inline constexpr int kHelpReadMessages = 60;
inline constexpr int kHelpWriteMessages = 61;
inline constexpr int kHelpPackedData = 62;
inline constexpr int kHelpScriptLanguage = 70;
inline constexpr int kHelpScriptWindows = 71;
inline constexpr int kHelpScanner = 72;
inline constexpr int kHelpPrinting = 80;
inline constexpr int kHelpMapFont = 81;
inline constexpr int kHelpTools = 90;
inline constexpr int kHelpKeys = 95;

struct HelpTopic {
  int context;
  std::string_view page;  // file of the guide, relative to its root
  std::string_view title;
};

inline constexpr std::string_view kHelpIndexPage = "index.html";

inline constexpr HelpTopic kHelpTopics[] = {
    {kHelpScripts, "scripts.html", "Map scripts"},
    {kHelpMessages, "messages.html", "Messages"},
    {kHelpIntroduction, "introduction.html", "Introduction"},
    {kHelpRoles, "roles.html", "Starting and roles"},
    {kHelpDirectories, "roles.html", "Directories"},
    {kHelpRaceNames, "roles.html", "Race names"},
    {kHelpSave, "roles.html", "Saving"},
    {kHelpStarMap, "starmap.html", "The star map"},
    {kHelpDisplayOptions, "starmap.html", "Display options"},
    {kHelpZoom, "starmap.html", "Zoom and scrolling"},
    {kHelpMouse, "starmap.html", "The mouse on the map"},
    {kHelpClipboard, "starmap.html", "Copy to clipboard and the clipboard viewer"},
    {kHelpInfoBar, "infobar.html", "The info bar"},
    {kHelpFindPlanet, "infobar.html", "Finding planets"},
    {kHelpGalaxyEditing, "editing.html", "Editing the galaxy"},
    {kHelpGenerators, "editing.html", "Galaxy generators"},
    {kHelpPlanetView, "views.html", "Planets"},
    {kHelpStarbaseView, "views.html", "Starbases"},
    {kHelpShipView, "views.html", "Ships"},
    {kHelpCaptainsLog, "views.html", "Captain's log"},
    {kHelpSpecifications, "specs.html", "Specifications"},
    {kHelpHulls, "specs.html", "Hull specifications"},
    {kHelpComponents, "specs.html", "Engines, torpedoes and beams"},
    {kHelpShipPictures, "specs.html", "Ship pictures"},
    {kHelpReadMessages, "messages.html", "Reading messages"},
    {kHelpWriteMessages, "messages.html", "Writing messages"},
    {kHelpPackedData, "messages.html", "Packed files and clipboard data"},
    {kHelpScriptLanguage, "scripts.html", "The script language"},
    {kHelpScriptWindows, "scripts.html", "The script windows"},
    {kHelpScanner, "scripts.html", "The message scanner"},
    {kHelpPrinting, "printing.html", "Printing the map"},
    {kHelpMapFont, "printing.html", "The map font"},
    {kHelpTools, "tools.html", "The command-line tools"},
    {kHelpKeys, "keys.html", "Keyboard shortcuts"},
};

// The topic of a context number, or nullptr for a number the guide does not have.
constexpr const HelpTopic* FindHelpTopic(int context) {
  for (const HelpTopic& t : kHelpTopics)
    if (t.context == context) return &t;
  return nullptr;
}

// Opens the user's guide. The desktop program shows it in its help window; tests record.
class Help {
 public:
  virtual ~Help() = default;
  // The contents page.
  virtual void showIndex() = 0;
  // The topic with the number; a number the guide does not have opens the contents.
  virtual void showContext(int context) = 0;
};

}  // namespace vt
