# KovDOK: `make run` builds and starts the bar (under Wine on Linux); `make test` runs every suite.
BUILD ?= build
NATIVE := $(BUILD)/native
WIN32 := $(BUILD)/win32

.PHONY: all deps build run test fuzz dist bench clean icons

all: build

deps:
	@bash scripts/install-deps.sh

$(NATIVE)/build.ninja:
	@cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null

$(WIN32)/build.ninja:
	@cmake -S . -B $(WIN32) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null

build: deps $(NATIVE)/build.ninja $(WIN32)/build.ninja
	@ninja -C $(NATIVE) --quiet
	@ninja -C $(WIN32) --quiet

run: deps $(WIN32)/build.ninja
	@ninja -C $(WIN32) --quiet KovDOK KOVKH32
	@bash scripts/run-bar.sh $(WIN32)/bin

test: build
	@bash scripts/run-tests.sh $(BUILD)

# The release: build/dist/KovDOK.zip and the setup program build/dist/KovDOK-setup.exe (NSIS).
dist: deps $(WIN32)/build.ninja
	@ninja -C $(WIN32) --quiet KovDOK KOVKH32 KOVDOK16
	@bash scripts/make-dist.sh $(WIN32)/bin $(BUILD)/dist

# Each fuzz target runs FUZZ_RUNS executions from its seed corpus (not part of `make test`).
FUZZ_RUNS ?= 1000000
fuzz: deps
	@bash scripts/run-fuzz.sh $(BUILD) $(FUZZ_RUNS)

# Every benchmark, one table of medians of BENCH_ROUNDS rounds (not part of `make test`).
BENCH_ROUNDS ?= 21
bench: build
	@bash scripts/bench.sh $(BUILD) $(BENCH_ROUNDS)

icons:
	python3 scripts/make-icons.py

clean:
	rm -rf $(BUILD)
