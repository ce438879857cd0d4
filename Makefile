# Thin wrapper over the CMake presets; every target installs what it is missing.
JOBS ?= $(shell nproc)
PORT ?= 8080
HOST ?= 0.0.0.0
# The project's own Node, when the system's is too old (tools/install-node.sh).
export PATH := $(CURDIR)/build/node/bin:$(PATH)
# Warnings stop the build in CI only: a newer compiler's new warning is no newcomer's
# failed build.
WERROR := $(if $(filter true,$(CI)),ON,OFF)
# The web preset's site, which play, the bench and the browser tests serve.
DIST_DIR := $(CURDIR)/build/web/dist

# Each folder's npm packages, from its lock file; the stamp is npm's own record of them.
modules = $(1)/node_modules/.package-lock.json
BUILD_MODULES := $(call modules,web)
TEST_MODULES := $(call modules,web/tests) $(call modules,content)
BENCH_MODULES := $(call modules,web/bench) $(call modules,web/tests)

.PHONY: test scenario deps test-deps native web play bench soak

# Unit tests and the browser tests, all through ctest (the browser tests need the web
# build), side by side; each real-clock test takes a few cores of its own.
test: web native
	ctest --preset native -j $(JOBS)

# The real-clock play-through alone, in every engine or in one: make scenario ENGINE=webkit
# (chromium, firefox or webkit).
scenario: web native
	ctest --preset native -j $(JOBS) -R '^browser\.scenario\.$(ENGINE)'

# What building and serving the site need: cmake, make, Emscripten, Node and npm.
deps:
	tools/install-deps.sh build

# That, g++ and GoogleTest, and the browsers (after the first, so that two apt-gets
# never run at once).
test-deps: deps
	tools/install-deps.sh test

# The unit tests, and all ctest needs to run the browser tests too.
native: test-deps $(TEST_MODULES)
	cmake --preset native -DCHARADES_WERROR=$(WERROR) -DWEB_DIST_DIR=$(DIST_DIR)
	cmake --build --preset native -j $(JOBS)

%/node_modules/.package-lock.json: %/package.json %/package-lock.json | deps
	cd $* && npm ci --no-audit --no-fund
	touch $@

# The static site, in build/web/dist.
web: deps $(BUILD_MODULES)
	cmake --preset web -DCHARADES_WERROR=$(WERROR)
	cmake --build --preset web -j $(JOBS)

# Builds the game and serves it on http://localhost:$(PORT) (and the LAN).
play: web
	DIST_DIR=$(DIST_DIR) PORT=$(PORT) HOST=$(HOST) node web/tools/play.mjs

# Prints the web build's size and speed figures.
bench: test-deps web $(BENCH_MODULES)
	DIST_DIR=$(DIST_DIR) node web/bench/bench.mjs

# Prints figures from long runs beside their aims (not part of `make test`): a million
# random operations through the engine under the sanitizers, then a browser session of
# 500 turns and 300 menu trips whose memory, nodes and listeners must stay flat.
soak: web native $(BENCH_MODULES)
	cmake --build --preset native --target charades_soak -j $(JOBS)
	build/native/tests/charades_soak --gtest_brief=1; native=$$?; \
	  DIST_DIR=$(DIST_DIR) node web/bench/soak.mjs; browser=$$?; \
	  [ $$native -eq 0 ] && [ $$browser -eq 0 ]
