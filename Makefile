# The two commands of the README. Everything else lives in CMake and scripts/.
BUILD ?= build

.PHONY: run test deps configure build programs fuzz

deps:
	@bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(if $(WERROR),-DVOCORA_WARNINGS_AS_ERRORS=$(WERROR))

# A build that stops (a compiler killed, Ctrl+C) keeps what it finished, and
# the same command again goes on from there.
RESUME = { echo "The build stopped; run 'make $(or $(AGAIN),$(MAKECMDGOALS),$@)' again to go on where it stopped." >&2; exit 1; }

build: configure
	cmake --build $(BUILD) || $(RESUME)

# The three programs and what they need, nothing of the tests, benchmarks
# and fuzz targets, which only `make test` builds.
PROGRAMS = vocora vocora_config_program words_exe

programs: configure
	cmake --build $(BUILD) --target $(PROGRAMS) || $(RESUME)

# Starts Vocora on the demo's words. The display is checked first, so that a
# terminal without a desktop learns it at once, not after a build.
run:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error no desktop to show Vocora on: neither DISPLAY nor WAYLAND_DISPLAY is set))
	@$(MAKE) --no-print-directory programs AGAIN=run
	cd demo && $(abspath $(BUILD))/ui/vocora

# The tree is free of warnings and of clang-tidy's findings, and the tests
# keep it so. The tests run in a session of their own, so that nothing of the
# caller's desktop reaches them.
test: WERROR = ON
test: build
	bash scripts/tidy $(BUILD)
	bash scripts/test-session ctest --test-dir $(BUILD) --output-on-failure -j $${CTEST_PARALLEL_LEVEL:-$$(nproc)}
	bash scripts/test-session bash scripts/sanitize
	bash scripts/test-session bash scripts/fuzz 30

# The fuzz targets for longer than a test run allows, ten minutes each.
fuzz: deps
	bash scripts/fuzz 600

.PHONY: install package

# `make install DESTDIR=/tmp/stage PREFIX=/usr`: both are optional; PREFIX
# defaults to the one configured (/usr/local).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

# The Debian package, written to $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

.PHONY: windows test-windows

# The Windows x64 build, cross-compiled here; the packages it and its tests
# need are installed first (scripts/windows-deps), the first run builds the
# Windows Qt and ICU (scripts/windows-toolchain), later runs take them from
# the cache.
# Leaves the programs, the portable zip and the installer in build-windows/.
WINDOWS_BUILD ?= build-windows

windows:
	bash scripts/windows-deps
	bash scripts/windows-build "$(WINDOWS_BUILD)"

# The Windows build's tests, run under Wine.
test-windows: windows
	bash scripts/tidy --windows "$(WINDOWS_BUILD)"
	bash scripts/windows-test "$(WINDOWS_BUILD)"
