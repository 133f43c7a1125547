BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

ASAN_DIR ?= build-asan
SANITIZERS := -fsanitize=address,undefined
# UB stops the test that meets it; leaks of the Firebird libraries themselves are suppressed, none of ours.
# GCC 12's LeakSanitizer keeps stale dynamic-TLS bounds of unloaded plugins on this glibc and its tracer then
# crashes at exit now and then: it does not follow __tls_get_addr (static TLS is still scanned).
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

.PHONY: all deps configure build program test run bench clean asan

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# the program and what it needs at run time, without the tests and benchmarks
program: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target KORDIVAN_Pelorin

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/tests/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

asan: deps
	@# line tables are enough for the reports' stacks and keep the second build's disk small; no benchmarks
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELORIN_BENCHMARKS=OFF \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
		-DCMAKE_CXX_FLAGS="$(SANITIZERS) -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" >/dev/null
	@# the build runs its own tool (the empty database) under the sanitizers too
	@$(SANITIZER_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

run: program
	@$(BUILD_DIR)/shell/KORDIVAN_Pelorin

clean:
	@rm -rf $(BUILD_DIR)
