/*
 * Decides which announcements to show, grants their gifts and records them as done. Two tables
 * describe most of them: one family waits for a server flag, the other depends on a date, and the
 * named methods merely pick a row for the matching Show overload. The 100,000-download dialog
 * follows the same steps outside the tables. A done key in the preferences blocks repeats, and
 * each dialog built is raised above the ones before it.
 */
#include "title/news/TitleAnnouncements.h"

#include <array>
#include <cstring>
#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextRenderer.h"
#include "title/screen/TitleServer.h"

namespace {

using Entry = TitleAnnouncements::ServerFlagDialog;
using Dated = TitleAnnouncements::DateBoundedDialog;

// Rows are fetched by position, so the first column must equal the row's index and new rows belong
// at the end. A uniform of -1 means the gift is points; row 11 instead gives uniform 55 and no
// points.
constexpr std::array<Entry, 13> kServerFlagDialogs = {{
    {0, "PREF_OSPREL", {2000, -1}, "OsprelReleaseDialog"},
    {1, "PREF_VELMAZ_RELEASE", {2000, -1}, "VelmazReleaseDialog"},
    {2, "PREF_2021_NEW_YEAR", {5000, -1}, "2021NewYearDialog"},
    {3, "PREF_TRINDLE_RELEASE", {2000, -1}, "TrindleReleaseDialog"},
    {4, "PREF_PINDORA_RELEASE", {2000, -1}, "PindoraReleaseDialog"},
    {5, "PREF_KESTRUM_AND_LUMPET_RELEASE", {4000, -1}, "KestrumAndLumpetReleaseDialog"},
    {6, "PREF_FENNICK_RELEASE", {2000, -1}, "FennickReleaseDialog"},
    {7, "PREF_SEBBIN", {2000, -1}, "SebbinReleaseDialog"},
    {8, "PREF_HOVRAC_RELEASE", {2000, -1}, "HovracReleaseDialog"},
    {9, "PREF_ORBISK", {2000, -1}, "OrbiskReleaseDialog"},
    {10, "PREF_FIZZMOT", {2000, -1}, "FizzmotReleaseDialog"},
    {11, "PREF_2022_SUMMER", {0, 55}, "2022SummerDialog"},
    {12, "PREF_TERNAVEL", {2000, -1}, "TernavelReleaseDialog"},
}};

// The date is the end of the showing period, not its start. Rows are looked up by done key, so
// their order is free except that the first one is the fallback.
constexpr std::array<Dated, 9> kDateBoundedDialogs = {{
    {2019, 7, 16, "PREF_LINE_RELEASE", 0, 0, "LineReleaseDialog"},
    {2019, 9, 2, "PREF_GALTRY_RELEASE", 2000, 0, "GaltryReleaseDialog"},
    {2019, 10, 21, "PREF_PEMBLO_RELEASE", 2000, 0, "PembloReleaseDialog"},
    {2019, 12, 2, "PREF_TIRRAK_RELEASE", 2000, 0, "TirrakReleaseDialog"},
    {2020, 1, 14, "PREF_WORREL_RELEASE", 2000, 5000, "WorrelReleaseDialog"},
    {2020, 5, 7, "PREF_ZENTHOR_RELEASE", 2000, 0, "ZenthorReleaseDialog"},
    {2020, 7, 6, "PREF_MOLLUP_RELEASE", 2000, 0, "MollupReleaseDialog"},
    {2020, 9, 7, "PREF_DRUVIN_RELEASE", 2000, 0, "DruvinReleaseDialog"},
    {2020, 10, 19, "PREF_YARNIP_RELEASE", 2000, 0, "YarnipReleaseDialog"},
}};

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// A missing key reads as 0, so an announcement not yet handled counts as open.
bool IsDone(const char* doneKey) { return Prefs().GetInt(doneKey, 0) != 0; }

void GrantPoints(int points) {
  // Lets rows without points, or without a second amount, pass 0 without touching the save data.
  if (points <= 0) return;
  GameSaveData::AddHavePoint(points, true);
  Prefs().Save();
}

}  // namespace

// Does no range check: flag must lie between 0 and 12.
const TitleAnnouncements::ServerFlagDialog& TitleAnnouncements::ServerFlagEntry(int flag) {
  return kServerFlagDialogs[static_cast<std::size_t>(flag)];
}

const TitleAnnouncements::DateBoundedDialog& TitleAnnouncements::DateBoundedEntry(const char* doneKey) {
  for (const Dated& entry : kDateBoundedDialogs) {
    if (std::strcmp(entry.doneKey, doneKey) == 0) return entry;
  }
  // An unknown key yields the LINE row, so the literals passed by the methods below must match the
  // table exactly.
  return kDateBoundedDialogs.front();
}

void TitleAnnouncements::Show(const ServerFlagDialog& entry) {
  // With the server flag off nothing is marked, so the announcement stays pending and can appear
  // on a later call.
  if (IsDone(entry.doneKey) || !TitleServer::Current().isShowReleaseDialog(entry.flag)) return;
  // Zero counts as a valid uniform number. A row with a uniform grants that alone; its points are
  // not looked at.
  if (entry.gift.uniform >= 0) {
    GameSaveData::AddUniformHaveNum(entry.gift.uniform, 1, true);
  } else {
    GrantPoints(entry.gift.points);
  }
  BuildDialog(entry.templateName);
  MarkDone(entry.doneKey);
}

void TitleAnnouncements::Show(const DateBoundedDialog& entry) {
  // Unlike the server family, this one is marked done even when the period is over: the first call
  // settles it, with or without a dialog and gift.
  if (IsDone(entry.doneKey)) return;
  if (CheckShowPeriod(engine::DateTime(entry.year, entry.month, entry.day))) {
    GrantPoints(entry.points);
    // Adds to the first amount: the Worrel row gives 2000 and then 5000, 7000 in all. In the other
    // rows this is 0 and does nothing.
    GrantPoints(entry.secondPoints);
    BuildDialog(entry.templateName);
  }
  MarkDone(entry.doneKey);
}

// Dialogs stand on the interface plane like every screen; each one built later (its handler
// lies higher on the layer stack) is lifted above the earlier ones as a whole.
void TitleAnnouncements::BuildDialog(const char* templateName) {
  engine::GameObject& title = title_.gameObject();
  engine::GameObject* dialog = title.engine().templates().Instantiate(templateName, &title);
  // Returns before the counter moves, so a template that cannot be built leaves no gap in the
  // stacking.
  if (!dialog) return;
  dialog->transform().SetPosition(title.transform().position());
  // The counter is read before it is raised, so lifts run 0, 10, 20. News templates use orders 700
  // to 703; the second dialog therefore occupies 710 to 713, clear of the first.
  int lift = kStackStep * builtCount_++;
  for (auto* sprite : dialog->GetComponentsInChildren<engine::Sprite>(true)) sprite->SetSortingOrder(sprite->sortingOrder() + lift);
  for (auto* text : dialog->GetComponentsInChildren<engine::TextRenderer>(true)) text->SetSortingOrder(text->sortingOrder() + lift);
}

// The done key is flushed with its gift: a kill between the two must not grant the gift again.
void TitleAnnouncements::MarkDone(const char* doneKey) {
  Prefs().SetInt(doneKey, 1);
  Prefs().Save();
}

// The arguments here and below are positions in kServerFlagDialogs, and the same numbers are sent
// to the server as flags.
void TitleAnnouncements::Show2022SummerDialog() { Show(ServerFlagEntry(11)); }
void TitleAnnouncements::ShowFizzmotReleaseDialog() { Show(ServerFlagEntry(10)); }
void TitleAnnouncements::ShowOrbiskReleaseDialog() { Show(ServerFlagEntry(9)); }
void TitleAnnouncements::ShowTernavelReleaseDialog() { Show(ServerFlagEntry(12)); }
void TitleAnnouncements::ShowOsprelReleaseDialog() { Show(ServerFlagEntry(0)); }
void TitleAnnouncements::ShowVelmazReleaseDialog() { Show(ServerFlagEntry(1)); }
void TitleAnnouncements::Show2021NewYear() { Show(ServerFlagEntry(2)); }
void TitleAnnouncements::ShowTrindleReleaseDialog() { Show(ServerFlagEntry(3)); }
void TitleAnnouncements::PindoraReleaseDialog() { Show(ServerFlagEntry(4)); }
void TitleAnnouncements::KestrumAndLumpetReleaseDialog() { Show(ServerFlagEntry(5)); }
void TitleAnnouncements::FennickReleaseDialog() { Show(ServerFlagEntry(6)); }
void TitleAnnouncements::SebbinReleaseDialog() { Show(ServerFlagEntry(7)); }
void TitleAnnouncements::ShowHovracReleaseDialog() { Show(ServerFlagEntry(8)); }
// The date family is selected by done key instead of by number.
void TitleAnnouncements::ShowLineReleaseDialog() { Show(DateBoundedEntry("PREF_LINE_RELEASE")); }
void TitleAnnouncements::ShowGaltryReleaseDialog() { Show(DateBoundedEntry("PREF_GALTRY_RELEASE")); }
void TitleAnnouncements::ShowPembloReleaseDialog() { Show(DateBoundedEntry("PREF_PEMBLO_RELEASE")); }
void TitleAnnouncements::ShowTirrakReleaseDialog() { Show(DateBoundedEntry("PREF_TIRRAK_RELEASE")); }
void TitleAnnouncements::ShowWorrelReleaseDialog() { Show(DateBoundedEntry("PREF_WORREL_RELEASE")); }
void TitleAnnouncements::ShowZenthorReleaseDialog() { Show(DateBoundedEntry("PREF_ZENTHOR_RELEASE")); }
void TitleAnnouncements::ShowMollupReleaseDialog() { Show(DateBoundedEntry("PREF_MOLLUP_RELEASE")); }
void TitleAnnouncements::ShowDruvinReleaseDialog() { Show(DateBoundedEntry("PREF_DRUVIN_RELEASE")); }
void TitleAnnouncements::ShowYarnipReleaseDialog() { Show(DateBoundedEntry("PREF_YARNIP_RELEASE")); }

// Depends on neither a server flag nor a date; the done key alone decides. Uniform 50 is set to a
// count of 1, where the table-driven gifts add a copy.
void TitleAnnouncements::Show100000DLDialog() {
  if (IsDone("PREF_100000_DL")) return;
  GameSaveData::SetUniformHaveNum(50, 1, true);
  Prefs().Save();
  GrantPoints(2000);
  BuildDialog("DL100000Dialog");
  MarkDone("PREF_100000_DL");
}

// The comparison is strict: a clock that has reached the date is already outside the period.
bool TitleAnnouncements::CheckShowPeriod(engine::DateTime _date) { return _date > TitleServer::Current().GetClock(); }

// Each apology number has its own key, for instance PREF_APOLOGY_3 for number 3. An unset key
// reads as 0 and gives false.
bool TitleAnnouncements::IsApology(int _no) {
  return Prefs().GetInt(std::string(PREF_APOLOGY) + "_" + std::to_string(_no), 0) == 1;
}

// Must build the key exactly as IsApology does, or the mark would not be found again.
void TitleAnnouncements::SetApology(int _no) {
  Prefs().SetInt(std::string(PREF_APOLOGY) + "_" + std::to_string(_no), 1);
  Prefs().Save();
}
