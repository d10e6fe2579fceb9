# Orbek: build, run and test. `make run` and `make test` install what is missing first.

BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
TYPE     ?= RelWithDebInfo
SANITIZE ?= 0
ARGS     ?=

CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=$(TYPE) -DTAVRIN_SANITIZE=$(SANITIZE)

.PHONY: all deps configure build run test bench fuzz check-install format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/samples/tavrin/orbek $(ARGS)

# Sanitizer settings; harmless in a normal build. The full unwinder names
# the toolkit's functions in leak reports, which the suppressions match.
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0:malloc_context_size=20
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1

test: build
	@scripts/install-deps test
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@scripts/install-deps bench
	scripts/run-headless sh -c 'for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done'
	scripts/run-headless bench/bench-process.sh $(BUILD)

# Builds the libFuzzer targets with clang and the sanitizers in build-fuzz and
# runs each, on a virtual X display, for FUZZ_TIME seconds. New inputs go to
# build-fuzz/corpus/<target>; the inputs kept in fuzz/regressions/<target>
# (what earlier runs found) are read too, with the dictionary
# fuzz/<target>.dict when there is one.
FUZZ_TIME ?= 60
fuzz:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTAVRIN_FUZZ=ON -DTAVRIN_SANITIZE=ON -DBUILD_SHARED_LIBS=OFF -DTAVRIN_TESTS=OFF \
		-DTAVRIN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-headless sh -c 'for f in build-fuzz/fuzz/fuzz_*; do n=$$(basename $$f); \
		mkdir -p build-fuzz/corpus/$$n; d=; [ -f fuzz/$$n.dict ] && d=-dict=fuzz/$$n.dict; \
		r=; [ -d fuzz/regressions/$$n ] && r=fuzz/regressions/$$n; \
		$$f -max_total_time=$(FUZZ_TIME) $$d build-fuzz/corpus/$$n $$r || exit 1; done'

# Installs the library into a scratch prefix and builds a small embedding
# program against the installed CMake package.
check-install: build
	scripts/check-install $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-*
