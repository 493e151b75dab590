# make          builds the four programs into build/bin
# make demo     runs them on the sample survey
# make test     runs the tests; PRESET=sanitize or PRESET=clang for those builds
# make bench    measures time and memory
# make fuzz     runs each fuzz target for FUZZ_SECONDS
# make lint     checks the formatting and runs clang-tidy
# make format   formats the sources
# make clean    removes all that was built

PRESET ?= release
WERROR ?= OFF
FUZZ_SECONDS ?= 60
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)

TOOLS = g++ cmake
CLANG = clang libclang-rt-dev
SOURCES = $(shell find arith recio terraindb terrutil gravred demcheck tests bench \
                       -name '*.cpp' -o -name '*.h')

configure = cmake --preset $(1) -DGRAVITY_WERROR=$(WERROR) --log-level=WARNING >/dev/null
build = $(call configure,$(1)) && cmake --build --preset $(1) --parallel $(JOBS) --target $(2)

MAKEFLAGS += --no-print-directory
.NOTPARALLEL:
.PHONY: programs demo test bench fuzz lint format clean

programs:
	@scripts/need $(TOOLS)
	@$(call build,release,programs)

demo: programs
	@scripts/demo

test:
	@scripts/need $(TOOLS) libgtest-dev libgmock-dev $(if $(filter clang,$(PRESET)),clang)
	@$(call build,$(PRESET),alltests)
	@ctest --preset $(PRESET) --parallel $(JOBS)

bench:
	@scripts/need $(TOOLS) libbenchmark-dev time
	@$(call build,release,benchmarks)
	@scripts/bench

# New inputs, and any that fail, are kept under build/fuzz.
fuzz:
	@scripts/need $(TOOLS) $(CLANG)
	@$(call build,fuzz,fuzzers)
	@for name in layout list seqbin; do \
	    mkdir -p build/fuzz/corpus/$$name && \
	    build/fuzz/tests/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=20 -verbosity=0 \
	        -artifact_prefix=$(CURDIR)/build/fuzz/ \
	        $(CURDIR)/build/fuzz/corpus/$$name $(CURDIR)/tests/fuzz/corpus/$$name && \
	    echo "fuzz_$$name found nothing" || exit 1; \
	done

lint:
	@scripts/need $(TOOLS) clang clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev
	@clang-format --dry-run --Werror $(SOURCES)
	@$(call configure,clang)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | \
	    xargs -P $(JOBS) -n 1 clang-tidy -p build/clang --quiet --extra-arg=-fno-caret-diagnostics

format:
	@scripts/need clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
