# The two commands: `make run` builds and starts vedudav, `make test` builds and runs
# every test. Both install what is missing first (scripts/install-deps.sh).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test deps configure clean dos run-dos test-asan test-fuzz fuzz

all: build

deps:
	@scripts/install-deps.sh

# A build tree that `make run` configured without the tests gets them now.
configure: deps
	@grep -qs '^VEDUDAV_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDUDAV_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what vedudav itself needs: its packages, and the one target.
.PHONY: run-deps run-configure
run-deps:
	@scripts/install-deps.sh run

run-configure: run-deps
	@test -f $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDUDAV_TESTS=OFF

run: run-configure
	cmake --build $(BUILD) -j $(JOBS) --target vedudav
	./$(BUILD)/vedudav

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-fuzz

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the test (the end-to-end tests of the real programs run in $(BUILD) only).
# g++'s flow warnings are unreliable under the sanitizers, so they do not fail this build.
ASAN_BUILD ?= build-asan
ASAN_ENV = ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
           UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-asan: deps
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDUDAV_SANITIZE=ON -DVEDUDAV_WERROR=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E '^e2e_'

# The libFuzzer targets of fuzz/ (clang++), each for FUZZ_SECONDS, side by side, from a
# fixed seed so that a test run repeats; `make fuzz` runs them for ten minutes each from
# fresh seeds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SEED ?= 1
test-fuzz: deps
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDUDAV_FUZZ=ON -DVEDUDAV_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vedudav_fuzz_layout vedudav_fuzz_diagnosis vedudav_fuzz_forms vedudav_fuzz_facility vedudav_fuzz_terminal_input
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_SEED)

fuzz:
	$(MAKE) --no-print-directory test-fuzz FUZZ_SECONDS=600 FUZZ_SEED=0

# VEDUDAV.EXE, the real-mode DOS program: $(BUILD)/dos/VEDUDAV.EXE; run-dos starts it in
# DOSBox (a window, so only where a display is available), with the report written next
# to it.
dos: configure
	cmake --build $(BUILD) --target vedudav_dos -j $(JOBS)

run-dos: dos
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run-dos needs a display for the DOSBox window; $(BUILD)/dos/VEDUDAV.EXE is built"; exit 1; fi
	dosbox -c "mount c \"$(abspath $(BUILD))/dos\"" -c "c:" -c "VEDUDAV.EXE"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Handing the programs out. `make dist` packs VEDUDAV.EXE for DOS users into $(BUILD)/dist/:
# VEDUDAV.ZIP (the program, README.TXT, APPINFO/VEDUDAV.LSM) and VEDUDAV.IMG (a 1.44 MB
# floppy); the same tree gives the same bytes. `make install` puts vedudav and its man
# page under $(DESTDIR)$(PREFIX); `make uninstall` removes those two files again.
PREFIX ?= /usr/local
INSTALL_BIN = $(DESTDIR)$(PREFIX)/bin
INSTALL_MAN1 = $(DESTDIR)$(PREFIX)/share/man/man1

.PHONY: dist install uninstall

# The build keeps $(BUILD)/dist in step with VEDUDAV.EXE; `make dist` packs anew in any case,
# so that a SOURCE_DATE_EPOCH given here takes effect.
DIST ?= $(BUILD)/dist
dist: dos
	packaging/make_dist.sh $(BUILD)/dos/VEDUDAV.EXE $(DIST)

install: build
	install -d "$(INSTALL_BIN)" "$(INSTALL_MAN1)"
	install -m 0755 $(BUILD)/vedudav "$(INSTALL_BIN)/vedudav"
	install -m 0644 packaging/vedudav.1 "$(INSTALL_MAN1)/vedudav.1"

uninstall:
	rm -f "$(INSTALL_BIN)/vedudav" "$(INSTALL_MAN1)/vedudav.1"
