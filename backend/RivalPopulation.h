#pragma once
#include <string>

namespace engine {
class DataStore;
}

// The rival schools an in-process store starts with, so that a new player's online mode finds
// rivals with no server: the game's own generated teams, a few from every prefecture, each
// signed up through the store's signUp function like any installation's school (its record
// is one the server functions read like any other). The shared server gets none: its schools
// are the players'. It is drawn from a seed of its own, and the game's draw is put back
// afterwards, so a seeded run plays the same whatever the store held, and when it is made. It
// needs the catalogues (the resident managers), so the program arms it when it builds them; it
// is made at the store's first request that reads schools (not the title's version check or
// clock), so a start to the title pays nothing for it.
class RivalPopulation {
 public:
  static constexpr int kPerPrefecture = 2;
  static constexpr int kPrefectures = 47;
  static constexpr int kCount = kPerPrefecture * kPrefectures;
  static constexpr unsigned kSeed = 0x7A11u;

  // The id of generated school `_no` (0 .. kCount-1).
  static std::string SchoolId(int _no);
  // Signs the population up in an in-process store that does not hold it yet; a store that
  // already has it, or a server's, is left alone. False when a sign-up failed.
  static bool SeedIfMissing(engine::DataStore& _store);
  // Arms SeedIfMissing for the in-process store's first request that reads schools.
  static void SeedWhenNeeded(engine::DataStore& _store);
  // Whether a request may read schools, so that the population must be in place first.
  static bool NeedsSchools(const std::string& _kind, const std::string& _target);

  RivalPopulation() = delete;
};
