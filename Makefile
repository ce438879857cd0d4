# Thin wrapper over the CMake presets; every target installs what it is missing.
JOBS ?= $(shell nproc)
PORT ?= 8080
HOST ?= 0.0.0.0
WEB_MODULES := web/node_modules/.package-lock.json

.PHONY: test scenario deps native web play bench soak

# Unit tests and the browser tests, all through ctest (the browser tests need the web
# build), side by side, but for the real-clock ones, which run alone, minutes each.
test: deps web native
	ctest --preset native -j $(JOBS)

# The real-clock play-through alone, in every engine or in one: make scenario ENGINE=webkit
# (chromium, firefox or webkit).
scenario: deps web native
	ctest --preset native -j $(JOBS) -R '^browser\.scenario\.$(ENGINE)'

deps:
	tools/install-deps.sh

native:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)

$(WEB_MODULES): web/package.json web/package-lock.json | deps
	cd web && npm ci --no-audit --no-fund
	touch $@

# The static site, in build/web/dist.
web: deps $(WEB_MODULES)
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Builds the game and serves it on http://localhost:$(PORT) (and the LAN).
play: web
	PORT=$(PORT) HOST=$(HOST) node web/tools/play.mjs

# Prints the web build's size and speed figures.
bench: web
	node web/bench/bench.mjs

# Prints figures from long runs beside their aims (not part of `make test`): a million
# random operations through the engine under the sanitizers, then a browser session of
# 500 turns and 300 menu trips whose memory, nodes and listeners must stay flat.
soak: deps web native
	cmake --build --preset native --target charades_soak -j $(JOBS)
	build/native/tests/charades_soak --gtest_brief=1; native=$$?; \
	  node web/bench/soak.mjs; browser=$$?; \
	  [ $$native -eq 0 ] && [ $$browser -eq 0 ]
