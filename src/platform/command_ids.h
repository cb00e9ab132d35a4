// The ids of the main window's commands (menus, accelerators, posted commands) and of the
// commands sent to its windows, by name.
#pragma once

namespace vt {

// File
inline constexpr int kSaveCommand = 140;
inline constexpr int kOpenGameCommand = 141;
inline constexpr int kRecentGameCommand = 142;  // to 149, newest first
inline constexpr int kPrintMapCommand = 103;
inline constexpr int kMapFontCommand = 102;
inline constexpr int kPrinterSetupCommand = 108;
inline constexpr int kCopyMapCommand = 181;
inline constexpr int kClipboardViewerCommand = 305;
inline constexpr int kExitCommand = 101;

// Player
inline constexpr int kRoleCommand = 500;  // 500 the host, 501 to 511 the players
inline constexpr int kRaceNamesCommand = 111;
inline constexpr int kDirectoriesCommand = 234;

// Star map
inline constexpr int kDisplayOptionsCommand = 112;
inline constexpr int kZoomCommand = 107;

// Edit map
inline constexpr int kUndoCommand = 156;
inline constexpr int kRedoCommand = 157;
inline constexpr int kRemovePlanetCommand = 150;
inline constexpr int kPlacePlanetCommand = 159;
inline constexpr int kNextPlanetCommand = 151;
inline constexpr int kCorrectChecksumCommand = 155;
inline constexpr int kAlignNamesCommand = 160;
inline constexpr int kGalaxySizeCommand = 172;
inline constexpr int kRemoveAllPlanetsCommand = 152;
inline constexpr int kRestoreAllPlanetsCommand = 154;
inline constexpr int kSpiralCommand = 1001;
inline constexpr int kEllipseCommand = 1002;
inline constexpr int kRectangleCommand = 1003;
inline constexpr int kBarSpiralCommand = 1004;
// The info bar's Place: the selected planet goes to the coordinates its fields show.
inline constexpr int kInfoBarPlaceCommand = 105;

// Planet
inline constexpr int kPlanetViewCommand = 603;
inline constexpr int kStarbaseViewCommand = 604;
inline constexpr int kFindPlanetCommand = 110;

// Ships
inline constexpr int kShipViewCommand = 174;
inline constexpr int kHullSpecsCommand = 175;
inline constexpr int kEngineSpecsCommand = 176;
inline constexpr int kTorpSpecsCommand = 177;
inline constexpr int kBeamSpecsCommand = 178;

// Messages
inline constexpr int kReadMessagesCommand = 99;
inline constexpr int kSendMessagesCommand = 98;

// Captain's log
inline constexpr int kEnemyShipsCommand = 300;
inline constexpr int kScriptCommand = 301;
inline constexpr int kTempScriptCommand = 302;

// Help
inline constexpr int kHelpCommand = 402;
inline constexpr int kAboutCommand = 120;

// Sent to a window rather than to the main window: the info bar shows the selection anew,
// the modeless windows reload for the role now current.
inline constexpr int kRefreshCommand = 300;

}  // namespace vt
