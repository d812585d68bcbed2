# Each goal works alone on a fresh Debian 12 machine: scripts/setup installs what is missing.

SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')
CTEST = ctest --output-on-failure --no-tests=error --parallel $(shell nproc) --test-dir

.PHONY: dist test run bench fuzz format tidy check-format clean setup

dist: setup
	scripts/build windows shipped
	rm -rf dist
	cmake --install build/windows --prefix dist

test: check-format
	scripts/build native
	$(CTEST) build/native
	scripts/build windows
	@# Now and then Wine fails to start a program on a loaded machine, printing nothing; a test that fails for a
	@# reason of its own fails again.
	scripts/with-wine $(CTEST) build/windows --repeat until-pass:2

# `make run IN=file.wav` plays a sound of your own.
run: dist
	@scripts/with-wine scripts/demo render "$(IN)"
	@if [ -n "$$DISPLAY" ]; then scripts/with-wine --visible scripts/demo edit "$(IN)"; fi

bench: setup
	scripts/build native benchmarks
	scripts/build windows benchmarks
	scripts/with-wine scripts/bench

# `make fuzz SECONDS=600 READERS="png bmp"` tries those readers for longer.
fuzz:
	@scripts/setup clang-16 libclang-rt-16-dev
	scripts/build fuzz fuzzer
	scripts/fuzz $(or $(SECONDS),30) $(READERS)

format: setup
	@clang-format -i $(SOURCES)

tidy:
	scripts/tidy

check-format: setup
	@clang-format --dry-run -Werror $(SOURCES)

clean:
	rm -rf build dist out

setup:
	@scripts/setup
