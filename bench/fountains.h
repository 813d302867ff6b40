#pragma once

#include "benchmark.h"

/// Starts 20 fountains round the origin and runs them until about 2,000 particles are in the air. Answers how many.
int StartFountains(bench::Bench& bench);
