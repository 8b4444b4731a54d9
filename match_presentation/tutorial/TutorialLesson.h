#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"

class TutorialAnimation;

// One tutorial lesson as the guide explains it: for each text, the guide's face, the guide-mark
// commands run with it (left to right), the girl voice played and the title banner shown.
class TutorialLesson {
 public:
  enum class Index { SERVE = 0, RECIEVE_AND_TOSS = 1, SPIKE = 2, BLOCK = 3, COMPLETE = 4 };
  struct Mark {
    // arrow n, move n, push n, hold n, gauge k, outline c, clear, no finger.
    enum Kind { ARROW, MOVE, PUSH, HOLD, GAUGE, OUTLINE, CLEAR, NO_FINGER };
    Kind kind;
    int no;
  };
  struct Row {
    CharacterManager::FaceType face;
    std::vector<Mark> marks;
    std::optional<AudioManager::VOICE_GIRL_INDEX> voice;
    // The title banner shown with the text, or -1.
    int title;
  };

  static int TextCount(Index lesson);
  static const std::string& Text(Index lesson, int i);
  static const Row& GetRow(Index lesson, int i);
  static void RunMarks(TutorialAnimation& animation, std::span<const Mark> marks);
};
