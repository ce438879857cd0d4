# Thin wrapper over the CMake presets; every target installs what it is missing.
JOBS ?= $(shell nproc)

.PHONY: test deps native

test: deps native
	ctest --preset native

deps:
	tools/install-deps.sh

native:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)
