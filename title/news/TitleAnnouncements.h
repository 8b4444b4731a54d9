#pragma once
#include <string>

#include "engine/datetime/DateTime.h"

namespace engine {
class Component;
}

// The title's one-shot announcements: each builds its dialog template under the title, grants
// its gift and marks its done key, so it shows at most once per installation. The live ones
// wait for the server's release switch; an older family is bounded by a date instead.
class TitleAnnouncements {
 public:
  // A gift of points, or one more copy of a uniform.
  struct Gift {
    int points = 0;
    int uniform = -1;
  };
  struct ServerFlagDialog {
    int flag;
    const char* doneKey;
    Gift gift;
    const char* templateName;
  };
  struct DateBoundedDialog {
    int year, month, day;
    const char* doneKey;
    int points;
    int secondPoints;
    const char* templateName;
  };
  static constexpr const char* PREF_APOLOGY = "PREF_APOLOGY";

  explicit TitleAnnouncements(engine::Component& title) : title_(title) {}

  // Live, in the order the title schedules them.
  void Show2022SummerDialog();
  void ShowFizzmotReleaseDialog();
  void ShowOrbiskReleaseDialog();
  void ShowTernavelReleaseDialog();
  // Without a caller.
  void ShowOsprelReleaseDialog();
  void ShowVelmazReleaseDialog();
  void Show2021NewYear();
  void ShowTrindleReleaseDialog();
  void PindoraReleaseDialog();
  void KestrumAndLumpetReleaseDialog();
  void FennickReleaseDialog();
  void SebbinReleaseDialog();
  void ShowHovracReleaseDialog();
  void ShowLineReleaseDialog();
  void ShowGaltryReleaseDialog();
  void ShowPembloReleaseDialog();
  void ShowTirrakReleaseDialog();
  void ShowWorrelReleaseDialog();
  void ShowZenthorReleaseDialog();
  void ShowMollupReleaseDialog();
  void ShowDruvinReleaseDialog();
  void ShowYarnipReleaseDialog();
  void Show100000DLDialog();

  static bool CheckShowPeriod(engine::DateTime _date);
  static bool IsApology(int _no);
  static void SetApology(int _no);

  // The tables, by method.
  static const ServerFlagDialog& ServerFlagEntry(int flag);
  static const DateBoundedDialog& DateBoundedEntry(const char* doneKey);

  void Show(const ServerFlagDialog& entry);
  void Show(const DateBoundedDialog& entry);

 private:
  void BuildDialog(const char* templateName);
  static void MarkDone(const char* doneKey);

  // Sorting orders one dialog spans; the next dialog is lifted by this much.
  static constexpr int kStackStep = 10;

  engine::Component& title_;
  int builtCount_ = 0;
};
