#pragma once
// The pane ids the preferences window and its panels know, and the message numbers of the
// window's own buttons.
#include "framework/panes/pane.h"
#include "app/app_messages.h"
#include "toolbox/result_codes.h"
#include <cstdint>

class LEditText;

constexpr PaneIDT PrefPaneID(const char (&s)[5]) { return PaneIDT(FourCC(s)); }

// The window.
inline constexpr PaneIDT kPaneChooser = PrefPaneID("PrfP");
inline constexpr PaneIDT kPanePanels = PrefPaneID("MuPa");

// The panels.
inline constexpr PaneIDT kPanePanF = PrefPaneID("PanF"), kPaneFulD = PrefPaneID("FulD"), kPaneSCol = PrefPaneID("SCol"), kPaneLive = PrefPaneID("Live"),
                         kPaneNadi = PrefPaneID("Nadi"), kPaneFeet = PrefPaneID("Feet"), kPaneSave = PrefPaneID("Save"), kPaneGCon = PrefPaneID("GCon"),
                         kPaneInfo = PrefPaneID("Info"), kPaneArro = PrefPaneID("Arro"), kPaneSoun = PrefPaneID("Soun"), kPaneZoom = PrefPaneID("Zoom"),
                         kPaneMoon = PrefPaneID("Moon"), kPaneHalo = PrefPaneID("Halo"), kPaneDeFo = PrefPaneID("DeFo"), kPaneRAFo = PrefPaneID("RAFo"),
                         kPaneAlFo = PrefPaneID("AlFo"), kPaneAzFo = PrefPaneID("AzFo"), kPaneDist = PrefPaneID("Dist"), kPaneReal = PrefPaneID("Real"),
                         kPaneUndo = PrefPaneID("Undo"), kPaneMaSa = PrefPaneID("maSa"), kPaneMaAs = PrefPaneID("maAs"), kPaneMaCo = PrefPaneID("maCo"),
                         kPaneZoSt = PrefPaneID("ZoSt"), kPaneElSt = PrefPaneID("ElSt"), kPanePlSt = PrefPaneID("PlSt"), kPaneAnSp = PrefPaneID("AnSp"),
                         kPanePaSp = PrefPaneID("PaSp"), kPaneAnim = PrefPaneID("Anim"), kPaneAniD = PrefPaneID("AniD"), kPaneAniP = PrefPaneID("AniP"),
                         kPaneAniI = PrefPaneID("AniI"), kPaneGoSp = PrefPaneID("GoSp"), kPaneSnap = PrefPaneID("Snap"), kPaneOpGL = PrefPaneID("OpGL"),
                         kPaneOpDi = PrefPaneID("OpDi"), kPaneFaSt = PrefPaneID("FaSt"), kPaneInHe = PrefPaneID("InHe"), kPaneMovi = PrefPaneID("Movi"),
                         kPanePrPr = PrefPaneID("PrPr"), kPanePrCu = PrefPaneID("PrCu"), kPaneFiPa = PrefPaneID("FiPa"), kPaneMrkr = PrefPaneID("Mrkr"),
                         kPaneColo = PrefPaneID("Colo"), kPaneBEdi = PrefPaneID("BEdi"), kPaneNoww = PrefPaneID("Noww"), kPaneBrig = PrefPaneID("Brig"),
                         kPaneCont = PrefPaneID("Cont"), kPaneStCo = PrefPaneID("StCo"), kPaneFrRa = PrefPaneID("FrRa"), kPaneMoWi = PrefPaneID("moWi"),
                         kPaneMoHe = PrefPaneID("moHe"), kPaneOqtP = PrefPaneID("OqtP"), kPaneDemo = PrefPaneID("Demo"), kPaneDonD = PrefPaneID("DonD"),
                         kPaneSubP = PrefPaneID("SubP"), kPaneMoGL = PrefPaneID("MoGL"), kPaneWiDi = PrefPaneID("WiDi"), kPaneHalf = PrefPaneID("Half"),
                         kPaneForc = PrefPaneID("Forc"), kPaneFoDi = PrefPaneID("FoDi"), kPaneFMBS = PrefPaneID("FMBS"), kPaneAzim = PrefPaneID("Azim"),
                         kPaneAziV = PrefPaneID("AziV"), kPaneUpda = PrefPaneID("Upda"), kPaneUpdD = PrefPaneID("UpdD"),
                         kPaneFreq = PrefPaneID("Freq"), kPaneAskI = PrefPaneID("AskI"), kPaneProx = PrefPaneID("Prox"),
                         kPaneClCa = PrefPaneID("ClCa"), kPaneNvis = PrefPaneID("Nvis"), kPaneNviF = PrefPaneID("NviF");
// The image server's switch: off by default, and it serves only a gateway on this machine.
inline constexpr PaneIDT kPaneServ = PrefPaneID("Serv");
inline constexpr PaneIDT kPaneOrbitLevel = 20545;
inline constexpr PaneIDT kPaneAllMarkers = 20559;
inline constexpr PaneIDT kPaneAscendingNodes = 20525;
inline constexpr PaneIDT kPaneDescendingNodes = 20526;
inline constexpr PaneIDT kPanePericentres = 20527;

// The field's text as a whole number; false (and nothing stored) for any other text.
bool ReadWholeNumber(LEditText* field, int32_t& out);
