# The two commands of the README. Everything else lives in CMake and scripts/.
BUILD ?= build

.PHONY: test deps configure build

deps:
	@bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)
