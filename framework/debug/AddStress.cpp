/*
 * Puts a calculation load on the main thread, through a routine, and on worker threads. Update
 * compares each switch with its running flag, so a load starts or stops only when the two differ.
 * It also publishes the device time and frame time through atomics, which the workers read. Once
 * the shared deadline has passed, CheckAutoStop lowers the switches, and the workers end through
 * one stop flag that they all poll.
 */
#include "framework/debug/AddStress.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/datetime/TimeSpan.h"

// Destroying a std::thread that is still joinable terminates the program.
AddStress::~AddStress() { JoinAll(); }

void AddStress::SetAutoStopDate() {
  int64_t now = engine::DeviceClock::Current().Now().Ticks();
  nowTicks_ = now;
  m_autoStopDate = now + static_cast<int64_t>(m_workTimeSec) * engine::TimeSpan::TicksPerSecond;
}

void AddStress::calc() {
  double t = static_cast<double>(m_deltaTime.load());
  // The results only need to be computed; the relaxed store keeps the calls from being dropped.
  sink_.store(std::tan(t) + std::cos(t) + std::sin(t), std::memory_order_relaxed);
}

void AddStress::Update() {
  nowTicks_ = engine::DeviceClock::Current().Now().Ticks();
  m_deltaTime = engine::Time::DeltaTime();
  if (m_addStressOnCoroutine && !m_addingStressOnCoroutine) {
    SetAutoStopDate();
    calc();
    m_addingStressOnCoroutine = true;
    routine_ = StartRoutine(AddStressCPU());
  } else if (!m_addStressOnCoroutine && m_addingStressOnCoroutine) {
    m_addingStressOnCoroutine = false;
    StopRoutine(routine_);
  }
  if (m_addStressOnSubThread && !m_addingStressOnSubThread) {
    SetAutoStopDate();
    m_addingStressOnSubThread = true;
    StartOnSubThreads(m_createThreadCnt);
  } else if (!m_addStressOnSubThread && m_addingStressOnSubThread) {
    m_addingStressOnSubThread = false;
    StopAllThread();
  }
}

engine::Routine AddStress::AddStressCPU() {
  while (true) {
    m_deltaTime = engine::Time::DeltaTime();
    for (int i = 0; i < m_threadCalcCnt; ++i) calc();
    // This lowers only the switch; the loop itself ends when Update sees the switch off and stops
    // the routine.
    CheckAutoStop(0, false);
    ++m_counter;
    co_await engine::NextFrame();
  }
}

void AddStress::CheckAutoStop(int index, bool isSubThread) {
  if (!isSubThread) {
    if (m_addStressOnCoroutine && nowTicks_ >= m_autoStopDate) m_addStressOnCoroutine = false;
    return;
  }
  if (!isAddStress(index) || nowTicks_ < m_autoStopDate) return;
  {
    std::lock_guard<std::mutex> lock(*m_syncs[static_cast<std::size_t>(index)]);
    m_addingStressOnSubThread = false;
    m_addStressOnSubThread = false;
  }
  // The flag is shared, so the first worker to see the deadline ends them all.
  stopWorkers_ = true;
}

bool AddStress::isAddStress(int index) {
  std::lock_guard<std::mutex> lock(*m_syncs[static_cast<std::size_t>(index)]);
  return m_addingStressOnSubThread;
}

void AddStress::StartOnSubThreads(int createThreadCnt) {
  // Workers that stopped by themselves are still joinable, so they must be joined before the list
  // is cleared.
  JoinAll();
  m_threads.clear();
  m_syncs.clear();
  m_cnts.clear();
  // JoinAll has raised the stop flag; it has to be down again before a new worker looks at it.
  stopWorkers_ = false;
  // All counters and locks exist before the first thread starts, because workers index these
  // vectors while they run and a later push_back could move the elements.
  for (int i = 0; i < createThreadCnt; ++i) {
    m_cnts.push_back(0);
    m_syncs.push_back(std::make_unique<std::mutex>());
  }
  // Set before the threads start, so that a worker ending at once counts down from the full
  // number.
  liveWorkers_ = createThreadCnt;
  for (int i = 0; i < createThreadCnt; ++i) m_threads.emplace_back([this, i] { ThreadWork(i); });
}

void AddStress::ThreadWork(int index) {
  while (!stopWorkers_) {
    CheckAutoStop(index, true);
    if (stopWorkers_) break;
    std::this_thread::yield();
    {
      std::lock_guard<std::mutex> lock(*m_syncs[static_cast<std::size_t>(index)]);
      ++m_cnts[static_cast<std::size_t>(index)];
    }
    for (int i = 0; i < m_threadCalcCnt; ++i) calc();
    // With the running flag down, as after a direct call of StartOnSubThreads, each worker makes
    // at most one step.
    if (!isAddStress(index)) stopWorkers_ = true;
  }
  --liveWorkers_;
}

void AddStress::StopAllThread() {
  stopWorkers_ = true;
  JoinAll();
}

// Must not be called on a worker, since a thread cannot join itself.
void AddStress::JoinAll() {
  stopWorkers_ = true;
  for (auto& thread : m_threads) {
    if (thread.joinable()) thread.join();
  }
}

int AddStress::WorkerSteps(int index) {
  if (index < 0 || index >= static_cast<int>(m_syncs.size())) return 0;
  std::lock_guard<std::mutex> lock(*m_syncs[static_cast<std::size_t>(index)]);
  return m_cnts[static_cast<std::size_t>(index)];
}

void AddStress::OnApplicationQuit() {
  StopAllThread();
  m_addingStressOnSubThread = false;
  m_addingStressOnCoroutine = false;
  StopRoutine(routine_);
}

void AddStress::OnDestroy() { StopAllThread(); }
