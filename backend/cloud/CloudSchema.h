#pragma once

namespace engine {
class LocalDataStore;
}

// The classes of the online mode in an in-process store, with the shared server's rules:
// "ServerData", "WeeklyData" and "UserData" are public to read and closed to client writes,
// "takeoverId" is protected, one live "WeeklyData" record per school; the server-only records
// (owners, code hashes, credited losses, handed rivals, the day's searches, the week's
// re-registrations) are hidden classes. One "ServerData" record of defaults is made when
// there is none.
void AddCloudSchema(engine::LocalDataStore& store);
