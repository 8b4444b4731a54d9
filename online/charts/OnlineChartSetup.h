#pragma once
#include "engine/core/Engine.h"

// Registers the template "OnlineChart": the prefecture chart with its pie and five legend rows.
// Nothing instantiates it; the chart waits for a request that counts the schools.
class OnlineChartSetup {
 public:
  static constexpr const char* TEMPLATE_NAME = "OnlineChart";
  static constexpr int LEGEND_ROWS = 5;

  static void Register(engine::Engine& engine);
  static void BuildChart(engine::GameObject& root);

  OnlineChartSetup() = delete;
};
