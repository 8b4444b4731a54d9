#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A processor load generator for profiling: its two switches load the main thread (a routine
// that calculates every frame) and worker threads, each for m_workTimeSec seconds of device
// time. Workers stop cooperatively (they look at a shared stop flag every step) and are joined
// before new ones start, when the component goes and when the application quits.
class AddStress : public engine::Component {
 public:
  AddStress() = default;
  AddStress(const AddStress&) = delete;
  ~AddStress() override;

  void StartOnSubThreads(int createThreadCnt = 1);
  void StopAllThread();
  bool isAddStress(int index);
  void CheckAutoStop(int index, bool isSubThread = true);
  void SetAutoStopDate();
  void calc();
  // Steps a worker has made; locks that worker's lock.
  int WorkerSteps(int index);
  int WorkerCount() const { return static_cast<int>(m_threads.size()); }
  bool IsCoroutineRunning() const { return m_addingStressOnCoroutine; }
  bool IsSubThreadRunning() const { return m_addingStressOnSubThread.load(); }
  // Workers that have not ended yet.
  int LiveWorkers() const { return liveWorkers_.load(); }

  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Switches and settings (scene data).
  bool m_addStressOnCoroutine = false;
  std::atomic<bool> m_addStressOnSubThread{false};
  int m_workTimeSec = 30;
  std::atomic<int> m_threadCalcCnt{100};
  int m_createThreadCnt = 2;

  // Device time (ticks) at which the running loads stop themselves; shared by both loads.
  std::atomic<int64_t> m_autoStopDate{0};
  int m_counter = 0;
  std::atomic<float> m_deltaTime{0.2f};

 private:
  void ThreadWork(int index);
  engine::Routine AddStressCPU();
  void JoinAll();

  std::vector<std::thread> m_threads;
  std::vector<std::unique_ptr<std::mutex>> m_syncs;
  std::vector<int> m_cnts;
  bool m_addingStressOnCoroutine = false;
  std::atomic<bool> m_addingStressOnSubThread{false};
  // The device time the main thread saw this frame; workers read it instead of the clock.
  std::atomic<int64_t> nowTicks_{0};
  std::atomic<bool> stopWorkers_{false};
  std::atomic<int> liveWorkers_{0};
  engine::RoutineHandle routine_;
  std::atomic<double> sink_{0.0};
};
