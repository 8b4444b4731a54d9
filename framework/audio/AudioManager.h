#pragma once
#include <array>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/audio/AudioGroup.h"
#include "framework/core/SingletonCustom.h"

// The game's one sound service, alive from the splash scene on: music, effects and the girl
// and boy voice sets, each index with one audio source of its own (replaying an index restarts
// it), and the player's three sound switches in the preference store.
// Every play is a routine that first waits its delay in game time, so nothing sounds within
// the call; a new track waits until no track plays and boy lines wait for one another; fades
// run on unscaled time. `MAX_NUM` as a stop argument means the whole group.
// A clip that neither load finds plays silence.
class AudioManager : public SingletonCustom<AudioManager> {
 public:
  enum class BGM_INDEX {
    MAIN_GAME,
    MENU,
    BOSS,
    ONLINE_BATTLE,
    GACHA,
    ONLINE_FIND_RIVAL,
    TOURNAMENT,
    SCHOOL_CHIME,
    TEAM_EDIT,
    MINIGAME,
    MAX_NUM
  };
  enum class SE_INDEX {
    BUTTON_COMMON,
    SE_TURN_OVER,
    ONLINE_WIN,
    POINT_GET,
    ONLINE_VS,
    ONLINE_EFFECT1,
    ONLINE_EFFECT2,
    ONLINE_TARGET1,
    ONLINE_TARGET2,
    SE_OBJ_CONTACT_HEAVY,
    SWITCH,
    GACHA_GET_0,
    GACHA_GET_1,
    GACHA_CAPSULE_OPEN,
    GACHA_RESULT,
    GACHA_RARE_AURA,
    GACHA_CUTIN,
    TOURNAMENT_OPEN,
    EXPLOSION,
    WIN,
    LOSE,
    DRAW,
    MULTI_RESULT,
    TOURNAMENT_VICTORY,
    GET_SCORE,
    SLIDE_IN,
    FIREWORKS_SHOOT_UP,
    FIREWORKS_EXPLO,
    CRACKER,
    WHISTLE_LONG,
    WHISTLE_SHORT,
    RUN,
    KICK,
    SLIDING,
    CHEER_JOY,
    CHEER_EXPECT,
    CHEER_DEPRESS,
    CHEER_PAFUPAFU,
    CHARA_BREAK,
    TRAIN,
    SEA_WAVE,
    RAIN,
    STAND_SERVE,
    THROW,
    FRAME_HIT,
    COURT_HIT,
    CHARA_HIT,
    NET,
    PANEL_HIT,
    BALL_SUPER_SHOT,
    BALL_GAUGE_MAX,
    BALL_GAUGE_MAX_2,
    MAX_GAUGE,
    RECEIVE,
    TOSS,
    SPIKE,
    CATCH_SUPER,
    NICE_CATCH,
    SUPER_SHOOT_HIT,
    SAFE,
    SET_END,
    MIMIGAME_EFFECT,
    MAX_NUM
  };
  enum class VOICE_GIRL_INDEX {
    TITLE_CALL,
    TIP_OFF,
    START_FIRST_QUARTER,
    START_SECOND_QUARTER,
    START_THIRD_QUARTER,
    START_FOURTH_QUARTER,
    END_FIRST_QUARTER,
    END_SECOND_QUARTER,
    END_THIRD_QUARTER,
    END_FOURTH_QUARTER,
    START_FIRST_PERIOD,
    START_SECOND_PERIOD,
    START_THIRD_PERIOD,
    START_FOURTH_PERIOD,
    END_FIRST_PERIOD,
    END_SECOND_PERIOD,
    END_THIRD_PERIOD,
    END_FOURTH_PERIOD,
    TIME_UP,
    HALF_TIME,
    OVER_TIME,
    THREE_POINT,
    THROW_IN,
    FREE_THROW,
    OUT_OF_BOUNDS,
    GOAL,
    GOAL_OPPONENT,
    GAME_START,
    TWO_SET_START,
    THREE_SET_START,
    FOUR_SET_START,
    FIVE_SET_START,
    ONE_SET_END,
    TWO_SET_END,
    THREE_SET_END,
    FOUR_SET_END,
    FIVE_SET_END,
    GAME_SET,
    BALL_DEAD,
    SET_POINT,
    MATCH_POINT,
    NICE,
    BALL_IN,
    BALL_OUT,
    FOUR_HIT,
    KEEP_FOR_FIVE,
    PERFECT,
    PERFECT_GAME,
    ONE_PLAYER,
    TWO_PLAYER,
    RESULT_WIN,
    RESULT_LOSE,
    RESULT_DRAW,
    RESULT_RESTART,
    ONLINE_RESULT_WIN_0,
    ONLINE_RESULT_WIN_1,
    ONLINE_RESULT_WIN_2,
    ONLINE_RESULT_WIN_3,
    ONLINE_RESULT_WIN_4,
    ONLINE_RESULT_WIN_5,
    ONLINE_RESULT_LOSE_0,
    ONLINE_RESULT_LOSE_1,
    ONLINE_RESULT_LOSE_2,
    ONLINE_RESULT_LOSE_3,
    ONLINE_RESULT_LOSE_4,
    ONLINE_RESULT_DRAW_0,
    ONLINE_RESULT_DRAW_1,
    ONLINE_RESULT_DRAW_2,
    ONLINE_RESULT_DRAW_3,
    TOURNAMENT_OPEN_0,
    TOURNAMENT_OPEN_1,
    TOURNAMENT_OPEN_2,
    TOURNAMENT_OPEN_3,
    TOURNAMENT_OPEN_4,
    TOURNAMENT_MATCH_0,
    TOURNAMENT_MATCH_1,
    TOURNAMENT_MATCH_2,
    TOURNAMENT_WIN_0,
    TOURNAMENT_WIN_1,
    TOURNAMENT_WIN_2,
    TOURNAMENT_LOSE_REGRET_0,
    TOURNAMENT_LOSE_REGRET_1,
    TOURNAMENT_LOSE_REGRET_2,
    TOURNAMENT_LOSE_REGRET_3,
    TOURNAMENT_LOSE_REGRET_4,
    TOURNAMENT_LOSE_ENCOURAGE_0,
    TOURNAMENT_LOSE_ENCOURAGE_1,
    TOURNAMENT_LOSE_ENCOURAGE_2,
    TOURNAMENT_LOSE_ENCOURAGE_3,
    TOURNAMENT_LOSE_ENCOURAGE_4,
    TOURNAMENT_VICTORY_0,
    TOURNAMENT_VICTORY_1,
    TOURNAMENT_VICTORY_2,
    TUTORIAL_0,
    TUTORIAL_1,
    TUTORIAL_2,
    TUTORIAL_3,
    TUTORIAL_4,
    TUTORIAL_5,
    TUTORIAL_6,
    TUTORIAL_7,
    TUTORIAL_8,
    TUTORIAL_9,
    TUTORIAL_10,
    TUTORIAL_11,
    MAX_NUM
  };
  enum class VOICE_BOY_INDEX {
    TITLE_CALL,
    TIP_OFF,
    START_FIRST_QUARTER,
    START_SECOND_QUARTER,
    START_THIRD_QUARTER,
    START_FOURTH_QUARTER,
    END_FIRST_QUARTER,
    END_SECOND_QUARTER,
    END_THIRD_QUARTER,
    END_FOURTH_QUARTER,
    START_FIRST_PERIOD,
    START_SECOND_PERIOD,
    START_THIRD_PERIOD,
    START_FOURTH_PERIOD,
    END_FIRST_PERIOD,
    END_SECOND_PERIOD,
    END_THIRD_PERIOD,
    END_FOURTH_PERIOD,
    TIME_UP,
    HALF_TIME,
    OVER_TIME,
    THREE_POINT,
    THROW_IN,
    FREE_THROW,
    OUT_OF_BOUNDS,
    GOAL,
    GOAL_OPPONENT,
    GAME_START,
    TWO_SET_START,
    THREE_SET_START,
    FOUR_SET_START,
    FIVE_SET_START,
    ONE_SET_END,
    TWO_SET_END,
    THREE_SET_END,
    FOUR_SET_END,
    FIVE_SET_END,
    GAME_SET,
    BALL_DEAD,
    SET_POINT,
    MATCH_POINT,
    NICE,
    BALL_IN,
    BALL_OUT,
    FOUR_HIT,
    PERFECT,
    ONE_PLAYER,
    TWO_PLAYER,
    RESULT_WIN,
    RESULT_LOSE,
    RESULT_DRAW,
    RESULT_RESTART,
    GOOD_0,
    GOOD_1,
    GOOD_2,
    GOOD_3,
    GOOD_4,
    GOOD_5,
    GOOD_6,
    GOOD_7,
    BAD_0,
    BAD_1,
    BAD_2,
    BAD_3,
    BAD_4,
    NORMAL_0,
    TRAIN_PANEL,
    MAX_NUM
  };
  enum class AUDIO_TYPE { SE, BGM, VOICE_GIRL, VOICE_BOY, NONE, MAX };

  // One timed request of the request table: after `mWaitTime` seconds of game time it plays
  // (`mActive`) or stops its index.
  struct tagPlayList {
    AUDIO_TYPE mType = AUDIO_TYPE::NONE;
    SE_INDEX mSeIndex = SE_INDEX::MAX_NUM;
    BGM_INDEX mBgmIndex = BGM_INDEX::MAX_NUM;
    VOICE_GIRL_INDEX mVoiceGirlIndex = VOICE_GIRL_INDEX::MAX_NUM;
    VOICE_BOY_INDEX mVoiceBoyIndex = VOICE_BOY_INDEX::MAX_NUM;
    bool mActive = true;
    float mWaitTime = 0.0f;
    bool mLoopFlg = false;
    float mSetTime = 0.0f;
    float mVolume = 0.0f;

    void tagSePlayList(SE_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                       float _setTime = 0, float _volume = 1);
    void tagBgmPlayList(BGM_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                        float _setTime = 0, float _volume = 1);
    void tagVoicePlayList(VOICE_GIRL_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                          float _setTime = 0, float _volume = 1);
    void tagVoicePlayList(VOICE_BOY_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                          float _setTime = 0, float _volume = 1);

   private:
    void Fill(AUDIO_TYPE type, bool active, float waitTime, bool loop, float setTime, float volume);
  };

  static constexpr const char* PREF_BGM_FLG = "PREF_BGM_FLG";
  static constexpr const char* PREF_VOICE_FLG = "PREF_VOICE_FLG";
  static constexpr const char* PREF_SE_FLG = "PREF_SE_FLG";
  static constexpr const char* LOG_TAG = "AudioManager";
  static constexpr const char* OVER_INDEX_TEXT = "Over Index";
  static constexpr int AUDIO_LIST_NUM = 100;
  static constexpr float FADE_IN_TIME = 0.25f;
  static constexpr float FADE_OUT_TIME = 0.5f;
  // Girl lines load from "Girl/" + name, boy lines from "Boy/" + name.
  static constexpr const char* VOICE_GIRL_PATH = "Girl/";
  static constexpr const char* VOICE_BOY_PATH = "Boy/";

  // The enumeration value's name, which also names the index's source object and its clip.
  static std::string_view IndexName(BGM_INDEX _index);
  static std::string_view IndexName(SE_INDEX _index);
  static std::string_view IndexName(VOICE_GIRL_INDEX _index);
  static std::string_view IndexName(VOICE_BOY_INDEX _index);

  // Puts the manager behind the framework's sound seams (splash wait, button sound, the
  // screen build's stops, the advert's music volume). Each seam looks the manager up when
  // it is called and does nothing while there is none.
  static void InstallHooks();

  AudioManager();
  // The groups' fades point back into this object, so it is never copied.
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Creation: survives scene loads, reads the switches, loads every clip at once and retries
  // the missing ones in the background.
  void Awake() override;
  void Update() override;

  // True once every clip has been loaded or retried.
  bool IsLoadResource() const { return isLoadResource_; }

  void SetBgmFlg(bool _flg);
  void SetSeFlg(bool _flg);
  void SetVoiceFlg(bool _flg);
  void SetSoundFlg(bool _flg);
  bool IsBgmFlg() const { return mBgmFlg == 1; }
  bool IsSeFlg() const { return mSeFlg == 1; }
  bool IsVoiceFlg() const { return mVoiceFlg == 1; }
  bool IsSound() const { return IsBgmFlg() || IsSeFlg() || IsVoiceFlg(); }
  void ReverseBgmFlg();
  void ReverseSeFlg();
  void ReverseVoiceFlg();

  void SePlay(SE_INDEX _seIndex, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
              float _delay = 0);
  engine::Routine _SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch, float _delay);
  void SeStop(SE_INDEX _seIndex = SE_INDEX::MAX_NUM);
  bool IsSePlaying(SE_INDEX _seIndex);
  void ChangeSePitch(SE_INDEX _seIndex, float _pitch);

  // `_pitch` is accepted and ignored.
  void BgmPlay(BGM_INDEX _bgmIndex, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
               float _delay = 0);
  engine::Routine _BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float _delay);
  void BgmStop(BGM_INDEX _bgmIndex = BGM_INDEX::MAX_NUM, bool _fade = true);
  bool IsBgmPlaying(BGM_INDEX _bgmIndex);
  void BgmVolumeChange(float _volume = 1);
  void ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch);
  void RestartPlay();
  void SetBgmFade(float _value);
  void CompleteFadeBgm();

  // `_pitch` is accepted and ignored.
  void VoicePlay(VOICE_GIRL_INDEX _voiceIndex, bool _loop = false, float _setTime = 0, float _volume = 1,
                 float _pitch = 1, float _delay = 0, bool _fade = false);
  void VoicePlay(VOICE_BOY_INDEX _voiceIndex, bool _loop = false, float _setTime = 0, float _volume = 1,
                 float _pitch = 1, float _delay = 0, bool _fade = false);
  void VoiceStop(VOICE_GIRL_INDEX _voiceIndex = VOICE_GIRL_INDEX::MAX_NUM, bool _fade = false);
  void VoiceStop(VOICE_BOY_INDEX _voiceIndex = VOICE_BOY_INDEX::MAX_NUM, bool _fade = false);
  bool IsVoicePlaying(VOICE_GIRL_INDEX _voiceIndex);
  bool IsVoicePlaying(VOICE_BOY_INDEX _voiceIndex);
  void ChangeVoicePitch(VOICE_GIRL_INDEX _voiceIndex, float _pitch);
  void ChangeVoicePitch(VOICE_BOY_INDEX _voiceIndex, float _pitch);
  void VoiceVolumeChange(AUDIO_TYPE _type, float _volume = 1);
  void RestartPlayVoice(AUDIO_TYPE _type);
  void SetVoiceGirlFade(float _value);
  void SetVoiceBoyFade(float _value);
  void CompleteFadeVoiceGirl();
  void CompleteFadeVoiceBoy();

  // The index's source once it has been played, else null.
  engine::AudioSource* GetSource(BGM_INDEX _index) const { return mBgm.Source(static_cast<int>(_index)); }
  engine::AudioSource* GetSource(SE_INDEX _index) const { return mSe.Source(static_cast<int>(_index)); }
  engine::AudioSource* GetSource(VOICE_GIRL_INDEX _index) const { return mVoiceGirl.Source(static_cast<int>(_index)); }
  engine::AudioSource* GetSource(VOICE_BOY_INDEX _index) const { return mVoiceBoy.Source(static_cast<int>(_index)); }
  int lastBgmNo() const { return mBgm.last; }
  int selectBgmNo() const { return mBgm.select; }

  // The clip names, one per index in index order (the scene data's lists); change them before
  // the manager's object becomes active.
  std::vector<std::string>& arrayBgmName() { return mBgm.clipNames; }
  std::vector<std::string>& arraySeName() { return mSe.clipNames; }
  std::vector<std::string>& arrayVoiceGirlName() { return mVoiceGirl.clipNames; }
  std::vector<std::string>& arrayVoiceBoyName() { return mVoiceBoy.clipNames; }

  std::array<tagPlayList, AUDIO_LIST_NUM> mTagPlayLists{};
  int testSeNo = 0;

 private:
  AudioGroup mBgm;
  AudioGroup mSe;
  AudioGroup mVoiceGirl;
  AudioGroup mVoiceBoy;
  int mBgmFlg = 1;
  int mSeFlg = 1;
  int mVoiceFlg = 1;
  bool isLoadResource_ = false;

  std::array<AudioGroup*, 4> LoadOrder() { return {&mBgm, &mVoiceGirl, &mVoiceBoy, &mSe}; }
  engine::Routine LoadResourceRoutine();
  engine::Routine _VoicePlay(AudioGroup& group, bool waitForGroup, const int& flag, int index, bool loop,
                             float setTime, float volume, float delay, bool fade);
  void StartVoice(AudioGroup& group, bool waitForGroup, const int& flag, int index, bool loop, float setTime,
                  float volume, float delay, bool fade);
  void StopVoice(AudioGroup& group, int index, bool fade);
  bool IsGroupPlaying(const AudioGroup& group, int index) const;
  void ChangeGroupPitch(AudioGroup& group, int index, float pitch);
  void WriteFlag(int& flag, const char* key, int value);
  void UpdateTestKey();
  void UpdatePlayLists();
  static void LogOverIndex();
};
