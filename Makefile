# Front end to CMake. `make run` and `make test` install what is missing first.
BUILD   ?= build
JOBS    ?= $(shell nproc)
WERROR  ?= $(if $(CI),ON,OFF)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_WERROR=$(WERROR)

.PHONY: all deps build run test check-format check-x check-wayland install package check-install test-asan fuzz bench bench-startup soak screenshots clean

all: build

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Without a display the program says so, and how to run it anyway.
run: build
	./$(BUILD)/dorvex

# The tests compile the C library's locales they need themselves (localedef); a few read
# de_DE from the system's.
test: build
	@sh tools/install-locales.sh de_DE
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every C++ source as .clang-format lays it out (clang-format 14, Debian 12's).
FORMAT_FOLDERS = core platform parts calendar picker shell tests bench fuzz tools
check-format:
	@sh tools/install-deps.sh clang-format
	find $(FORMAT_FOLDERS) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror

# Installs the program and its desktop files under PREFIX (DESTDIR, if set, in front).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package, its dependencies worked out from the binary.
package: build
	@sh tools/install-deps.sh dpkg-dev file
	rm -f $(BUILD)/dorvex_*.deb
	cd $(BUILD) && cpack -G DEB

# The desktop files validate, and the package installs here and runs from the PATH.
check-install: package
	@sh tools/install-deps.sh desktop-file-utils appstream lintian
	bash tools/check-install.sh $(BUILD)

# Checks on a real X server with a window manager, driven by real X input. Each is a CTest
# test, in a session of its own, of the build tree tools/session-checks (the plain `make test`
# never meets them): after `make check-x`, `ctest --test-dir $(BUILD)/session-checks -R a11y`
# runs one. Two sessions side by side: the memory check alone outlasts all the others together.
X_PACKAGES = xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils dbus at-spi2-core python3-pyatspi xtrace
# What Debian desktops hand a Qt 6 program: the gtk3 platform theme and its fonts and themes,
# qt6ct; xwd takes the screenshots.
DESKTOP_LOOK_PACKAGES = qt6-gtk-platformtheme fonts-cantarell gnome-themes-extra qt6ct x11-apps
CHECK_JOBS ?= 2
SESSION_CHECKS = cmake -S tools/session-checks -B $(BUILD)/session-checks -DDORVEX_BUILD=$(abspath $(BUILD)) && \
	cd $(BUILD)/session-checks && ctest --output-on-failure --no-tests=error -j $(CHECK_JOBS)
check-x: build
	@sh tools/install-deps.sh $(X_PACKAGES) $(DESKTOP_LOOK_PACKAGES)
	@sh tools/install-locales.sh de_DE fr_FR he_IL ar_EG fa_IR
	$(SESSION_CHECKS) -L x11

# A native Wayland session: headless weston, the program driven through AT-SPI.
WAYLAND_PACKAGES = weston qt6-wayland dbus at-spi2-core python3-pyatspi
check-wayland: build
	@sh tools/install-deps.sh $(WAYLAND_PACKAGES)
	$(SESSION_CHECKS) -L wayland

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
# the count of suppressed leaks stays off stderr, where the tests read a program's one line.
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt:print_suppressions=0 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen
test-asan: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_SANITIZE=ON -DDORVEX_BENCH=OFF -DDORVEX_WERROR=$(WERROR)
	cmake --build $(BUILD)-asan -j $(JOBS)
	@sh tools/install-locales.sh de_DE
	cd $(BUILD)-asan && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The four fuzzers (clang, libFuzzer), FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz:
	@sh tools/install-deps.sh clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_FUZZ=ON -DDORVEX_TESTS=OFF -DDORVEX_BENCH=OFF -DDORVEX_WERROR=$(WERROR)
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	bash tools/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/dorvex_bench

# Process start until the first frame, against plain Qt peers: offscreen, on a real X server,
# and as a native Wayland client of headless weston.
bench-startup: build
	@sh tools/install-deps.sh hyperfine $(X_PACKAGES)
	bash bench/startup.sh $(BUILD) offscreen
	bash tools/with-x-session.sh bash bench/startup.sh $(BUILD) x
	@sh tools/install-deps.sh $(WAYLAND_PACKAGES)
	bash tools/with-wayland-session.sh bash bench/startup.sh $(BUILD) wayland

# 10,000 calendars opened, stepped, painted and closed in one process.
soak: build
	./$(BUILD)/bench/dorvex_soak 10000

# Pictures of the windows for the README, drawn offscreen; Japanese and Arabic need fonts
# that a desktop in those languages has.
screenshots: build
	@sh tools/install-deps.sh fonts-noto-cjk fonts-noto-ui-core
	./$(BUILD)/tools/dorvex_screenshots docs
	mkdir -p docs/scale-2
	QT_SCALE_FACTOR=2 ./$(BUILD)/tools/dorvex_screenshots docs/scale-2

clean:
	rm -rf $(BUILD)
