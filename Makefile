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

.PHONY: all deps configure build program test run bench clean asan asan-configure asan-build asan-test package \
	test-server

# ctest in the build folder $(1) with the further environment $(2); then the number of tests it skipped, last, so
# that a run that skipped some is not read as all passed (each needs what this machine lacks: a file beside the
# project, a tool, a server; under CI a missing file beside the project fails instead).
define ctest_calistir
	@mkdir -p $(1)/Testing
	@cd $(1) && { QT_QPA_PLATFORM=offscreen $(2) ctest --output-on-failure -j $(JOBS); \
		echo $$? >Testing/ctest-cikis; } | tee Testing/ctest-cikti
	@n=$$(grep -cE '^[[:space:]]*[0-9]+ - .+ \(Skipped\)$$' $(1)/Testing/ctest-cikti); \
		echo "$$n tests skipped (listed above: each needs what this machine lacks)"; exit $$(cat $(1)/Testing/ctest-cikis)
endef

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
	$(call ctest_calistir,$(BUILD_DIR),)

# every benchmark (or those named in BENCH, e.g. BENCH="bench_mizan bench_izgara"), each writing its results to
# $(BENCH_DIR); a program that fails leaves a note there and the rest still run; then one table of every ratio
# against its goal (tests/bench/hedefler.txt); BENCH_ARGS go to each program (e.g. --satir=10000 for a short run)
BENCH ?=
BENCH_ARGS ?=
BENCH_DIR ?= $(BUILD_DIR)/bench-sonuclari
bench: build
	@rm -rf $(BENCH_DIR) && mkdir -p $(BENCH_DIR)
	@for b in $(if $(BENCH),$(addprefix $(BUILD_DIR)/tests/bench/,$(BENCH)),$(BUILD_DIR)/tests/bench/bench_*); do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then n=$$(basename "$$b"); \
			"$$b" $(BENCH_ARGS) --benchmark_out="$(BENCH_DIR)/$$n.json" --benchmark_out_format=json || echo $$? >"$(BENCH_DIR)/$$n.hata"; \
		fi; done
	@scripts/bench-tablosu tests/bench/hedefler.txt $(BENCH_DIR)

# the whole suite under the sanitizers, in a build folder of its own: asan-build, then asan-test
asan: asan-test

asan-configure: deps
	@# line tables are enough for the reports' stacks and keep the second build's disk small; no benchmarks
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELORIN_BENCHMARKS=OFF \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
		-DCMAKE_CXX_FLAGS="$(SANITIZERS) -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" >/dev/null

asan-build: asan-configure
	@# the build runs its own tool (the empty database) under the sanitizers too
	@$(SANITIZER_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)

asan-test: asan-build
	$(call ctest_calistir,$(ASAN_DIR),$(SANITIZER_ENV))

# the Debian package of the installation, in $(BUILD_DIR)/paket (kurulum/Paket.cmake)
package: build
	@cmake --build $(BUILD_DIR) --target package

# the database suites, the posting and numbering tests and two stations posting into one database at once,
# through a private Firebird server started for the run and stopped after it (scripts/test-sunucusu)
test-server: build
	@JOBS=$(JOBS) scripts/test-sunucusu $(BUILD_DIR)

run: program
	@$(BUILD_DIR)/shell/KORDIVAN_Pelorin

clean:
	@rm -rf $(BUILD_DIR)

# libFuzzer targets of the table-file reader, one per file format, built with clang beside the build folder's
# other outputs; seeds come from the library's own writer and from tests/reader/veri. fuzz-run runs each for
# 200 000 inputs starting from the corpus saved in the repository (tests/reader/fuzz/korpus-*), whose work copy
# under $(FUZZ_DIR) takes the new finds; a crash stops with its input under $(FUZZ_DIR) (add it to the saved
# corpus of its target). fuzz-korpus merges the work copies' inputs that reach new code into the saved corpus,
# to be committed, so that the next runs start deeper.
FUZZ_DIR ?= $(BUILD_DIR)/fuzz
FUZZ_KORPUS := tests/reader/fuzz
FUZZ_CXX ?= clang++
OKUYUCU_KAYNAKLARI := $(wildcard reader/Vdb*.cpp) reader/VDBOkuyucu.cpp
FUZZ_FLAGS := -std=c++20 -O1 -g1 -I. -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
	-fno-sanitize-recover=undefined
FUZZ_RUNS ?= 200000

.PHONY: fuzz fuzz-run fuzz-korpus
fuzz:
	@mkdir -p $(FUZZ_DIR)
	@$(FUZZ_CXX) $(FUZZ_FLAGS) tests/reader/fuzz/fuzz_vdb.cpp $(OKUYUCU_KAYNAKLARI) -o $(FUZZ_DIR)/fuzz_vdb
	@$(FUZZ_CXX) $(FUZZ_FLAGS) tests/reader/fuzz/fuzz_vvd.cpp $(OKUYUCU_KAYNAKLARI) -o $(FUZZ_DIR)/fuzz_vvd
	@$(FUZZ_CXX) -std=c++20 -O1 -I. -fsanitize=address,undefined tests/reader/fuzz/tohumlar.cpp \
		$(OKUYUCU_KAYNAKLARI) -o $(FUZZ_DIR)/tohumlar
	@rm -rf $(FUZZ_DIR)/tohum-vdb $(FUZZ_DIR)/tohum-vvd
	@$(FUZZ_DIR)/tohumlar $(FUZZ_DIR)/tohum-vdb $(FUZZ_DIR)/tohum-vvd
	@for f in tests/reader/veri/*; do case "$$f" in *.vvd*) cp "$$f" $(FUZZ_DIR)/tohum-vvd/;; *.vdb*) cp "$$f" $(FUZZ_DIR)/tohum-vdb/;; esac; done

fuzz-run: fuzz
	@for t in vdb vvd; do rm -rf $(FUZZ_DIR)/korpus-$$t && mkdir -p $(FUZZ_DIR)/korpus-$$t && \
		{ [ ! -d $(FUZZ_KORPUS)/korpus-$$t ] || cp -R $(FUZZ_KORPUS)/korpus-$$t/. $(FUZZ_DIR)/korpus-$$t/; }; done
	@cd $(FUZZ_DIR) && ./fuzz_vdb -runs=$(FUZZ_RUNS) -seed=1 -max_len=4096 -artifact_prefix=./ \
		-print_final_stats=1 korpus-vdb tohum-vdb
	@cd $(FUZZ_DIR) && ./fuzz_vvd -runs=$(FUZZ_RUNS) -seed=1 -max_len=12000 -artifact_prefix=./ \
		-print_final_stats=1 korpus-vvd tohum-vvd

fuzz-korpus:
	@for t in vdb vvd; do $(FUZZ_DIR)/fuzz_$$t -set_cover_merge=1 -artifact_prefix=$(FUZZ_DIR)/ \
		$(FUZZ_KORPUS)/korpus-$$t $(FUZZ_DIR)/korpus-$$t; done
