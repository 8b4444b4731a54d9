#pragma once

namespace engine {
class LocalDataStore;
}

// The shared server's functions (server/cloud/) in C++, for the in-process stores, under the
// same names, parameters, answers and caller checks: serverTime, signUp, login, takeOver,
// updateProfile, newUserData, rollOver, findRival, battleResult; with the master key also
// testReset, testOffsetClock, testAdvanceClock and testSeedDraws. Each runs as one transaction of the store.
void AddCloudFunctions(engine::LocalDataStore& store);
