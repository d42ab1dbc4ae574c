# The two commands of the README. Everything else lives in CMake and scripts/.
BUILD ?= build

.PHONY: test deps configure build fuzz

deps:
	@bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)
	bash scripts/sanitize
	bash scripts/fuzz 30

# The fuzz targets for longer than a test run allows, ten minutes each.
fuzz: deps
	bash scripts/fuzz 600
