/*
 * Holds the script of the five lessons as tables and turns their mark commands into animation
 * calls. A lesson index picks a table of rows here and an array of texts in TutorialTextData, and
 * the same position in both describes one tap of the talk. The two must therefore keep equal
 * lengths: the text count alone decides how far a lesson runs, and nothing compares it with the
 * number of rows.
 */
#include "match_presentation/tutorial/TutorialLesson.h"

#include "match_presentation/tutorial/TutorialAnimation.h"
#include "match_presentation/tutorial/TutorialTextData.h"

namespace {

using Face = CharacterManager::FaceType;
using Mark = TutorialLesson::Mark;
using Voice = AudioManager::VOICE_GIRL_INDEX;
using Index = TutorialLesson::Index;

// Builds all five tables on the first call, whichever lesson is asked for, and keeps them until
// the program ends, so the references handed out stay valid. The columns are face, marks, voice
// and title, where nullopt plays no voice and -1 leaves the banner as it is.
const std::vector<TutorialLesson::Row>& Rows(Index lesson) {
  static const std::vector<TutorialLesson::Row> lesson0{
      {Face::SP_1, {}, std::nullopt, 0},
      {Face::NORMAL, {}, std::nullopt, -1},
      {Face::NORMAL, {}, std::nullopt, 1},
      {Face::NORMAL, {{Mark::ARROW, 0}, {Mark::MOVE, 0}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::NO_FINGER, 0}, {Mark::ARROW, 1}, {Mark::PUSH, 1}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::CLEAR, 0}, {Mark::GAUGE, 2}, {Mark::HOLD, 1}}, std::nullopt, -1},
      {Face::NORMAL, {}, std::nullopt, -1},
      {Face::SP_0, {{Mark::CLEAR, 0}, {Mark::GAUGE, 1}, {Mark::ARROW, 2}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::CLEAR, 0}, {Mark::ARROW, 0}, {Mark::MOVE, 0}}, std::nullopt, -1},
      {Face::SP_1, {{Mark::CLEAR, 0}}, std::nullopt, -1},
  };
  // Row 0 still comments on the practice just passed, so the new title, 2, waits for row 1, where
  // the new subject begins. The later lessons follow the same pattern.
  static const std::vector<TutorialLesson::Row> lesson1{
      {Face::SP_1, {}, Voice::TUTORIAL_1, -1},
      {Face::NORMAL, {}, Voice::TUTORIAL_9, 2},
      {Face::NORMAL, {{Mark::OUTLINE, 0}, {Mark::ARROW, 1}, {Mark::PUSH, 1}}, std::nullopt, -1},
      {Face::SP_0, {{Mark::CLEAR, 0}}, std::nullopt, -1},
      {Face::SP_0, {}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::GAUGE, 3}, {Mark::HOLD, 1}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::CLEAR, 0}, {Mark::ARROW, 0}, {Mark::MOVE, 0}}, std::nullopt, -1},
      {Face::SP_1, {{Mark::CLEAR, 0}}, Voice::TUTORIAL_8, -1},
  };
  static const std::vector<TutorialLesson::Row> lesson2{
      {Face::SP_1, {}, Voice::TUTORIAL_2, -1},
      {Face::NORMAL, {}, Voice::TUTORIAL_9, 3},
      {Face::NORMAL, {{Mark::OUTLINE, 1}, {Mark::ARROW, 1}, {Mark::PUSH, 1}}, std::nullopt, -1},
      {Face::SP_0, {{Mark::CLEAR, 0}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::GAUGE, 4}, {Mark::HOLD, 1}}, std::nullopt, -1},
      {Face::SP_0, {{Mark::CLEAR, 0}, {Mark::GAUGE, 1}, {Mark::ARROW, 2}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::CLEAR, 0}, {Mark::ARROW, 0}, {Mark::MOVE, 0}}, std::nullopt, -1},
      {Face::SP_1, {{Mark::CLEAR, 0}}, Voice::TUTORIAL_8, -1},
  };
  static const std::vector<TutorialLesson::Row> lesson3{
      {Face::SP_1, {}, Voice::TUTORIAL_3, -1},
      {Face::NORMAL, {}, Voice::TUTORIAL_9, 4},
      {Face::NORMAL, {{Mark::ARROW, 1}, {Mark::PUSH, 1}}, std::nullopt, -1},
      {Face::SP_0, {{Mark::CLEAR, 0}}, std::nullopt, -1},
      {Face::NORMAL, {{Mark::CLEAR, 0}, {Mark::ARROW, 0}, {Mark::MOVE, 0}}, std::nullopt, -1},
      {Face::SP_1, {{Mark::CLEAR, 0}}, Voice::TUTORIAL_8, -1},
  };
  static const std::vector<TutorialLesson::Row> lesson4{
      {Face::SP_1, {}, Voice::TUTORIAL_4, -1},
      {Face::NORMAL, {}, std::nullopt, 5},
      {Face::SP_0, {}, std::nullopt, -1},
      {Face::SP_1, {}, Voice::TUTORIAL_7, -1},
  };
  // COMPLETE leaves the switch and gets the last table below, as would a value outside the enum,
  // so every path returns a table.
  switch (lesson) {
    case Index::SERVE: return lesson0;
    case Index::RECIEVE_AND_TOSS: return lesson1;
    case Index::SPIKE: return lesson2;
    case Index::BLOCK: return lesson3;
    case Index::COMPLETE: break;
  }
  return lesson4;
}

// Gives arrays of different lengths one common type. The span only points into the array, which
// must outlive it; the static text arrays do.
template <std::size_t N>
std::span<const std::string> Texts(const std::array<std::string, N>& texts) {
  return {texts.data(), texts.size()};
}

std::span<const std::string> TextsOf(Index lesson) {
  switch (lesson) {
    case Index::SERVE: return Texts(TutorialTextData::arrayText_0);
    case Index::RECIEVE_AND_TOSS: return Texts(TutorialTextData::arrayText_1);
    case Index::SPIKE: return Texts(TutorialTextData::arrayText_2);
    case Index::BLOCK: return Texts(TutorialTextData::arrayText_3);
    case Index::COMPLETE: break;
  }
  return Texts(TutorialTextData::arrayText_4);
}

}  // namespace

int TutorialLesson::TextCount(Index lesson) { return static_cast<int>(TextsOf(lesson).size()); }

// Neither this nor GetRow checks the index. The caller must keep it from 0 to TextCount minus 1,
// as the manager's RunLesson does.
const std::string& TutorialLesson::Text(Index lesson, int i) { return TextsOf(lesson)[static_cast<std::size_t>(i)]; }

const TutorialLesson::Row& TutorialLesson::GetRow(Index lesson, int i) { return Rows(lesson)[static_cast<std::size_t>(i)]; }

// Order matters, because a CLEAR placed after a new mark would hide that mark too. Row 5 of the
// serve lesson, for example, clears first, then plays gauge 2 and hold 1. CLEAR and NO_FINGER
// ignore their number.
void TutorialLesson::RunMarks(TutorialAnimation& animation, std::span<const Mark> marks) {
  using Type = TutorialAnimation::Type;
  for (const Mark& m : marks) {
    switch (m.kind) {
      case Mark::ARROW: animation.Play(Type::ARROW_MOVE, m.no); break;
      case Mark::MOVE: animation.Play(Type::MOVE_FINGER, m.no); break;
      case Mark::PUSH: animation.Play(Type::PUSH_FINGER, m.no); break;
      case Mark::HOLD: animation.Play(Type::HOLD_FINGER, m.no); break;
      case Mark::GAUGE: animation.Play(Type::GAUGE_CHARGE, m.no); break;
      case Mark::OUTLINE: animation.Play(Type::CHANGE_BALL_OUTLINE_COLOR, m.no); break;
      case Mark::CLEAR: animation.Hide(Type::MAX); break;
      case Mark::NO_FINGER: animation.HideFinger(); break;
    }
  }
}
