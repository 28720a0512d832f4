# Top-level entry points. `make test` and `make run` work on a fresh Debian 12 machine as root.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Most tests spend their time waiting for a peer, a time-out or a window, so the suite runs four tests per core,
# and at least twelve at a time (on two cores the whole ctest part took 217 and 240 s with eight at a time, 404 and
# 328 s with four; later 307 s with eight, 254 s with twelve and 247 s with sixteen).
# A test that fails runs once more alone (scripts/run-tests); the summary names each that passed only then.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 4 > 12 ? $(JOBS) * 4 : 12 )))
CMAKE_FLAGS ?=

# `make test` also fails when a C++ source is not laid out as .clang-format says (scripts/check-format;
# scripts/check-format --fix lays them out).
.PHONY: all deps configure build test format-check bench fuzz static-start asan tsan run run-launcher run-simulator run-station build-times clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@QT_QPA_PLATFORM=offscreen bash scripts/run-tests $(BUILD_DIR) $(TEST_JOBS)
	@bash scripts/check-format

format-check: deps
	@bash scripts/check-format

# Every benchmark in turn (scripts/run-bench); one that changes the million-result file they share fails.
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@bash scripts/run-bench $(BUILD_DIR)

# Tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build tree of their own. Any report fails the
# run, also one from a process a test starts (scripts/run-tests has each process write its reports into a file of
# its own, build-asan/Testing/SanitizerReports/<checker>.<program>.<pid>). Leaks of the font
# library, Qt's platform plugins and D-Bus are suppressed (tests/lsan.supp); programs under Xvfb load no GL driver
# (it is unloaded before the leak check, which then cannot name it); the crash tests' own signal catcher may
# take the faults. (print_suppressions=0: the leak checker writes no list of the suppressions it used, which
# would count as a report.)
ASAN_ENV = ASAN_OPTIONS=allow_user_segv_handler=1 LSAN_OPTIONS="suppressions=$(CURDIR)/tests/lsan.supp print_suppressions=0" \
           QT_XCB_GL_INTEGRATION=none QT_QPA_PLATFORM=offscreen
asan: deps
	@cmake -S . -B build-asan -G Ninja -DKELVO_SANITIZE=ON -DKELVO_BUILD_BENCH=OFF -DKELVO_BUILD_LAUNCHER=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@$(ASAN_ENV) bash scripts/run-tests build-asan $(JOBS)

# Every test program under ThreadSanitizer (scripts/run-tsan: each tests/**/test_* of the tree, so that no threaded
# program is left out; the launcher is built too), in a build tree of their own, TSAN_JOBS programs at a time. Any
# report fails the run, also one from a process a test starts. Only races inside libraries built without the tool
# are suppressed (tests/tsan.supp, each with its reason). TSAN_FILTERS: <program>=<gtest filter> for tests that
# cannot run under the tool, each with its reason here (none today).
TSAN_JOBS ?= $(JOBS)
TSAN_FILTERS ?=
tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DKELVO_TSAN=ON -DKELVO_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-tsan -j $(JOBS)
	@bash scripts/run-tsan build-tsan tests/tsan.supp $(TSAN_JOBS) $(TSAN_FILTERS)

# libFuzzer targets, built with clang, each started once (FuzzStart tests) and then run for a bounded time,
# FUZZ_PARALLEL of them at once, on inputs up to FUZZ_MAX_LEN bytes (empty: as libFuzzer takes from the corpus).
# The corpus that grows, the logs and whatever a run finds stay in build-fuzz/tests/fuzz (scripts/run-fuzz);
# any finding fails. FUZZ_TIMEOUT is the seconds one input may take (a machine short of memory can stall a
# process for longer). FUZZ_INIT_ORDER=reverse (or a seed) links them with their files' start-up reversed or shuffled.
FUZZ_SECONDS ?= 30
FUZZ_MAX_LEN ?=
FUZZ_PARALLEL ?= 1
FUZZ_TIMEOUT ?= 10
FUZZ_INIT_ORDER ?=
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKELVO_FUZZ=ON -DKELVO_BUILD_BENCH=OFF -DKELVO_BUILD_LAUNCHER=OFF \
	  -DKELVO_INIT_ORDER=$(FUZZ_INIT_ORDER) >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@cd build-fuzz && ctest -R '^FuzzStart[.]' --output-on-failure -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_MAX_LEN=$(FUZZ_MAX_LEN) FUZZ_PARALLEL=$(FUZZ_PARALLEL) FUZZ_TIMEOUT=$(FUZZ_TIMEOUT) \
	  bash scripts/run-fuzz build-fuzz/tests/fuzz

# Every program and test program built with the layers linked statically, started once for each order of the
# files' start-up in STATIC_START_ORDERS (none: as linked; reverse; a number: shuffled by that seed; lld for
# the last two), with an argument that does no work (scripts/check-static-start). The benchmarks and the corpus
# writer, left out of the default target, are built for it too.
STATIC_START_ORDERS ?= none reverse 7
static-start: deps
	@for order in $(STATIC_START_ORDERS); do echo "== start-up order: $$order"; \
	  cmake -S . -B build-static -G Ninja -DKELVO_STATIC_LAYERS=ON -DKELVO_INIT_ORDER=$$([ $$order = none ] || echo $$order) >/dev/null && \
	  cmake --build build-static -j $(JOBS) --target all benchmarks make_fuzz_corpus && \
	  bash scripts/check-static-start build-static || exit 1; done

# The run targets build only the programs they start (with the analyzer's translations, templates and manual),
# not the test programs that `make test` builds.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target KelvoAnalyzer
	@$(BUILD_DIR)/resources/KelvoAnalyzer

# As an installer would, the analyzer just built is written into the launcher's store when it names no analyzer.
run-launcher: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target KelvoAnalyzer KelvoLauncher KelvoRegisterPrograms
	@$(BUILD_DIR)/launcher/KelvoRegisterPrograms "KelvoAnalyzer_path=$(abspath $(BUILD_DIR))/resources/KelvoAnalyzer"
	@$(BUILD_DIR)/launcher/KelvoLauncher

# A simulated controller on localhost: prints its port, the TLS settings that point the analyzer at it and what
# it serves, generated from SEED (make run-simulator SEED=5 SIMULATOR_ARGS="--results 200 --no-curves").
SEED ?= 1
SIMULATOR_ARGS ?=
run-simulator: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target kelvo_simulator
	@$(BUILD_DIR)/tests/peers/kelvo_simulator --folder $(BUILD_DIR)/simulator --seed $(SEED) $(SIMULATOR_ARGS)

# The simulated docking station on a pseudo-terminal; it prints the path the analyzer opens as its serial port
# (make run-station STATION_ARGS=--dynamic: a second device waits behind the first; STATION_ARGS="--tool 57
# --seed 3 --tool 41": a port per battery tool, one path a line; STATION_ARGS=--help lists the options).
STATION_ARGS ?=
run-station: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target kelvo_station
	@$(BUILD_DIR)/tests/peers/kelvo_station $(STATION_ARGS)

# Where the compile time of the last build went: CPU-seconds per folder and the slowest units (from .ninja_log).
# For cold figures: make clean; CCACHE_DISABLE=1 taskset -c 0,1 make test JOBS=2; make build-times
build-times:
	@python3 scripts/build-times $(BUILD_DIR) --depth 3

clean:
	@rm -rf $(BUILD_DIR) build-asan build-tsan build-fuzz build-static
